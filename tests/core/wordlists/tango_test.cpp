/*
 * Checks the stored Japanese word list against its rules and the everyday-vocabulary profile. It
 * also checks that maketango copies the list into the first slots of a shared list and leaves the
 * rest alone.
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

// Read anew on each call from the embedded tango.txt.
QStringList storedtango() { return embeddedlist(QStringLiteral("tango.txt")); }

}  // namespace

TEST(TangoData, KeepsEveryRuleOfTheJapaneseWords)
{
    // 1295 entries are wanted; only the first 20 messages are printed.
    const QStringList violations = tangoviolations(storedtango(), 1295, enginekanapairs());
    EXPECT_TRUE(violations.isEmpty()) << violations.mid(0, 20).join(u'\n').toStdString();
}

// Close to the profile of everyday vocabulary (each count within 15%, at
// least 10 entries); the mean reading within 0.2 kana.
TEST(TangoData, HasTheShapeOfEverydayVocabulary)
{
    const Shape shape = shapeof(storedtango());
    expectclose(
        shape.displaylengths, {{1, 132}, {2, 718}, {3, 248}, {4, 129}, {5, 48}, {6, 15}, {7, 5}}, "display texts");
    expectclose(
        shape.readinglengths, {{1, 8}, {2, 168}, {3, 434}, {4, 470}, {5, 159}, {6, 43}, {7, 12}, {8, 1}}, "readings");
    expectclose(shape.grouplengths, {{1, 1925}, {2, 1061}, {3, 204}, {4, 3}}, "groups");
    EXPECT_NEAR(shape.meanreading, 3.6, 0.2);
}

TEST(TangoData, HasTheSoundsKindsAndVarietyOfEverydayVocabulary)
{
    const Shape shape = shapeof(storedtango());
    expectclose(shape.kinds,
        {{QStringLiteral("kanji"), 766}, {QStringLiteral("kanji+hiragana"), 228}, {QStringLiteral("katakana"), 160},
            {QStringLiteral("hiragana"), 139}, {QStringLiteral("kanji+katakana"), 2}});
    expectclose(shape.endinginn, 120, "readings ending in ん");
    expectclose(shape.nbeforenarow, 10, "readings with ん before the な row");
    // Must be exactly 0, since tangoviolations also forbids ん before a vowel or the や row.
    EXPECT_EQ(shape.nbeforevowel, 0);
    expectclose(shape.withlongvowel, 63, "readings with ー");
    expectclose(shape.differentkanji, 863, "different kanji");
    expectclose(shape.sharedreadings, 59, "shared readings");
}

TEST(MakeTango, FillsTheFirst1295SlotsOnly)
{
    // 5001 slots are pre-filled with a marker, so any write past slot 1294 shows up.
    QStringList tangolist(5001, QStringLiteral("untouched"));
    qint16 tangocount = 0;
    // maketango must set the count to 1295 and leave every later slot untouched.
    maketango(tangolist, tangocount);
    ASSERT_EQ(tangocount, 1295);
    EXPECT_EQ(tangolist.mid(0, 1295), storedtango());
    EXPECT_EQ(tangolist.mid(1295), QStringList(5001 - 1295, QStringLiteral("untouched")));
}
