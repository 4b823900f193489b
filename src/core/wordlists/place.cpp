// The place-name list, stored in its final form in two parts.
#include "core/wordlists/embeddedlist.h"
#include "core/wordlists/storeentries.h"
#include "core/wordlists/wordlists.h"

namespace n7v {

namespace {

// The slot where makeplacerest starts, so makeplace and makeplacerest must split the names at the
// same point.
constexpr qsizetype firstpartsize = 2000;

QStringList placenames() { return embeddedlist(QStringLiteral("place.txt")); }

}  // namespace

void makeplace(QStringList& tangolist, qint16& tangocount)
{
    const QStringList names = placenames();
    storeentries(tangolist, names.mid(0, firstpartsize));
    makeplacerest(tangolist);
    // Counted from the names, not from tangolist, whose slots beyond the list keep their old text.
    tangocount = static_cast<qint16>(names.size());
}

void makeplacerest(QStringList& tangolist)
{
    const QStringList names = placenames();
    // With 2000 names or fewer there is no rest, and nothing is written.
    if (names.size() > firstpartsize) storeentries(tangolist, names.mid(firstpartsize), firstpartsize);
}

}  // namespace n7v
