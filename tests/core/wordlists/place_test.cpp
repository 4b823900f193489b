/*
 * Checks the stored place list against the place rules and the municipality profile. It also
 * checks that makeplace and makeplacerest copy the list into the right slots of a shared 5001-slot
 * list.
 */
#include "core/wordlists/embeddedlist.h"
#include "core/wordlists/wordlists.h"
#include "kanapairs.h"
#include "listrules.h"
#include "shapecheck.h"

#include <gtest/gtest.h>

using namespace n7v;
using namespace n7v::listrules;

namespace {

// Pre-fills every slot, so any slot the builders write outside their range shows up as changed.
const QString untouched = QStringLiteral("untouched");

// Read anew on each call from the embedded place.txt.
QStringList storedplaces() { return embeddedlist(QStringLiteral("place.txt")); }

}  // namespace

TEST(PlaceData, KeepsEveryRuleOfThePlaceNames)
{
    // 3149 entries are wanted; only the first 20 messages are printed.
    const QStringList violations = placeviolations(storedplaces(), 3149, enginekanapairs());
    EXPECT_TRUE(violations.isEmpty()) << violations.mid(0, 20).join(u'\n').toStdString();
}

// Close to the profile of Japan's municipality names (each count within 15%,
// at least 10 entries); the mean reading within 0.2 kana.
TEST(PlaceData, HasTheShapeOfMunicipalityNames)
{
    const Shape shape = shapeof(storedplaces());
    expectclose(shape.displaylengths, {{1, 50}, {2, 2387}, {3, 654}, {4, 55}, {5, 3}}, "display texts");
    expectclose(shape.readinglengths,
        {{1, 1}, {2, 310}, {3, 1083}, {4, 1172}, {5, 386}, {6, 145}, {7, 46}, {8, 5}, {9, 1}}, "readings");
    expectclose(shape.grouplengths, {{1, 2740}, {2, 3860}, {3, 415}, {4, 6}}, "groups");
    EXPECT_NEAR(shape.meanreading, 3.7, 0.2);
}

TEST(PlaceData, HasTheSoundsKindsAndVarietyOfMunicipalityNames)
{
    const Shape shape = shapeof(storedplaces());
    expectclose(shape.kinds,
        {{QStringLiteral("kanji"), 3092}, {QStringLiteral("kanji+katakana"), 38}, {QStringLiteral("digit+kanji"), 1},
            {QStringLiteral("hiragana"), 12}, {QStringLiteral("kanji+hiragana"), 3}, {QStringLiteral("katakana"), 3}});
    expectclose(shape.endinginn, 85, "readings ending in ん");
    expectclose(shape.nbeforenarow, 22, "readings with ん before the な row");
    expectclose(shape.nbeforevowel, 11, "readings with ん before a vowel or the や row");
    EXPECT_EQ(shape.withlongvowel, 0);
    expectclose(shape.differentkanji, 930, "different kanji");
    expectclose(shape.sharedreadings, 148, "shared readings");
}

TEST(MakePlace, FillsTheFirst3149SlotsWithTheDigitsEntryFirst)
{
    QStringList tangolist(5001, untouched);
    qint16 tangocount = 0;
    // makeplace must set the count and write slots 0 to 3148 only.
    makeplace(tangolist, tangocount);
    ASSERT_EQ(tangocount, 3149);
    EXPECT_EQ(tangolist[0], QString::fromUtf8("２・３・く　２３区"));
    EXPECT_EQ(tangolist.mid(0, 3149), storedplaces());
    EXPECT_EQ(tangolist.mid(3149), QStringList(5001 - 3149, untouched));
}

TEST(MakePlace, RestStoresOnlyFromSlot2000)
{
    QStringList tangolist(5001, untouched);
    // makeplacerest takes no count. It must fill slots 2000 to 3148 with the list's entries from
    // 2000 on, leaving slots 1999 and 3149 untouched.
    makeplacerest(tangolist);
    EXPECT_EQ(tangolist[1999], untouched);
    EXPECT_EQ(tangolist.mid(2000, 1149), storedplaces().mid(2000));
    EXPECT_EQ(tangolist[3149], untouched);
}
