// The Japanese word list, stored in its final form.
#include "core/wordlists/embeddedlist.h"
#include "core/wordlists/storeentries.h"
#include "core/wordlists/wordlists.h"

namespace n7v {

void maketango(QStringList& tangolist, qint16& tangocount)
{
    storelist(tangolist, tangocount, embeddedlist(QStringLiteral("tango.txt")));
}

}  // namespace n7v
