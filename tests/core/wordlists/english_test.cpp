/*
 * Checks the stored English word list and the builders that turn it into word slots. The stored
 * list is checked against the word rules and a length histogram, and the builders are checked for
 * count, conversion to full width and untouched later slots.
 */
#include "core/wordlists/embeddedlist.h"
#include "core/wordlists/wordlists.h"
#include "listrules.h"
#include "shapecheck.h"

#include <gtest/gtest.h>

using namespace n7v;

namespace {

const QString untouched = QStringLiteral("untouched");

// The stored list is read from the embedded resource on every call.
QStringList storedenglish() { return embeddedlist(QStringLiteral("english.txt")); }

}  // namespace

TEST(EnglishData, KeepsEveryRuleOfTheStoredWords)
{
    // Violations are shown 20 at most, so one broad fault does not flood the output.
    const QStringList violations = listrules::englishviolations(storedenglish(), 4954);
    EXPECT_TRUE(violations.isEmpty()) << violations.mid(0, 20).join(u'\n').toStdString();
}

// The generated list follows the length profile of a general vocabulary:
// every length within 15% (at least 10 words) of it, the mean within 0.2.
TEST(EnglishData, HasTheShapeOfAGeneralVocabulary)
{
    // The counts add up to 4954, the full stored list, so every word is covered by one length
    // bucket.
    const listrules::Histogram wanted{{1, 2}, {2, 38}, {3, 272}, {4, 797}, {5, 836}, {6, 815}, {7, 708}, {8, 555},
        {9, 383}, {10, 274}, {11, 143}, {12, 75}, {13, 38}, {14, 15}, {15, 1}, {16, 2}};
    const QStringList words = storedenglish();
    listrules::expectclose(listrules::wordlengths(words), wanted, "words");
    double total = 0;
    for (const QString& w : words) total += w.size();
    // The mean length counts every character, hyphens and full stops included.
    EXPECT_NEAR(total / words.size(), 6.5, 0.2);
}

TEST(MakeEnglish, ConvertsEveryStoredWordAndLeavesLaterSlots)
{
    QStringList tangolist(5001, untouched);
    qint16 tangocount = 0;
    makeenglish(tangolist, tangocount);
    // Every stored word becomes a slot, so the 4954 entries fill slots 0 to 4953.
    ASSERT_EQ(tangocount, 4954);
    EXPECT_EQ(tangolist[0], QString::fromUtf8("ａ　Ａ"));
    EXPECT_EQ(tangolist[4953], QString::fromUtf8("ｚ・ｏ・ｏ・ｍ　ＺＯＯＭ"));
    for (int i = 4954; i < 5001; ++i) ASSERT_EQ(tangolist[i], untouched);
    const QStringList stored = storedenglish();
    for (int i = 0; i < tangocount; ++i) {
        const QString reading = tangolist[i].section(QChar(0x3000), 0, 0);
        // One reading group per stored character, and a shown text just as long, so no character
        // is dropped or merged.
        ASSERT_EQ(reading.split(QChar(0x30FB)).size(), stored[i].size()) << stored[i].toStdString();
        ASSERT_EQ(tangolist[i].section(QChar(0x3000), 1).size(), stored[i].size()) << stored[i].toStdString();
    }
}

TEST(MakeEnglish, WritesHyphensFullStopsAndSingleLettersInFullWidth)
{
    QStringList tangolist;
    qint16 tangocount = 0;
    makeenglish(tangolist, tangocount);
    for (const char* entry : {"ｘ・－・ｒ・ａ・ｙ　Ｘ－ＲＡＹ", "ｅ・ｔ・ｃ・．　ＥＴＣ．", "ｉ　Ｉ",
             "ｄ・ｏ・ｎ・ｔ　ＤＯＮＴ", "ｇ・ｏ・ｏ・ｄ・－・ｂ・ｙ・ｅ　ＧＯＯＤ－ＢＹＥ"})
        EXPECT_TRUE(tangolist.contains(QString::fromUtf8(entry))) << entry;
}

// Unlike the full builder, the rest builder stores the words unconverted, beginning at slot 2500
// and ending at 4953.
TEST(MakeEnglish, RestStoresOnlyFromSlot2500)
{
    QStringList tangolist(5001, untouched);
    makeenglishrest(tangolist);
    EXPECT_EQ(tangolist[2499], untouched);
    EXPECT_EQ(tangolist[2500], storedenglish()[2500]);
    EXPECT_EQ(tangolist[4953], QStringLiteral("zoom"));
    EXPECT_EQ(tangolist[4954], untouched);
}
