// Entries of the built-in lists that the list builders' hand-made files mend: a
// place read as its people read it, names no player would know or that read as
// another name left out, and no word a player could take as an insult.
#include "core/wordlists/embeddedlist.h"

#include <gtest/gtest.h>

using namespace n7v;

namespace {

struct Mended {
    const char* list;
    const char16_t* display;
    const char16_t* entry;  // nullptr: not in the list
};

class HandMended : public testing::TestWithParam<Mended> { };

TEST_P(HandMended, EntryReadsAsMendedOrIsLeftOut)
{
    const QString display = QString::fromUtf16(GetParam().display);
    QString found;
    for (const QString& entry : embeddedlist(QString::fromLatin1(GetParam().list)))
        if (entry.section(QChar(0x3000), 1) == display) found = entry;
    EXPECT_EQ(found, GetParam().entry ? QString::fromUtf16(GetParam().entry) : QString());
}

INSTANTIATE_TEST_SUITE_P(Lists, HandMended,
    testing::Values(Mended{"place.txt", u"瀬底", u"せ・そこ　瀬底"},
        Mended{"place.txt", u"上野山", u"うえ・の・やま　上野山"}, Mended{"place.txt", u"上山", u"かみの・やま　上山"},
        Mended{"place.txt", u"北星", nullptr}, Mended{"tango.txt", u"ぼけ", nullptr}));

}  // namespace
