// The fixed rows of a question line: blocks of 18 cells, arrows and miss fills.
#include "core/romaji/fixedrows.h"
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

// Repeats A to Z, so texts longer than 26 characters still give each cell a letter.
QString letters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) text += QChar(u'A' + i % 26);
    return text;
}

// Cells are numbered from 1 to cellcount, and '.' marks a cell whose caption is 0.
QString rowtext(const FixedRows& rows, int row)
{
    QString text;
    for (int cell = 1; cell <= FixedRows::cellcount; ++cell)
        text += rows.caption(row, cell) ? QChar(rows.caption(row, cell)) : u'.';
    return text;
}

TEST(FixedRows, StartShowsTheFirstTwoBlocks)
{
    FixedRows rows;
    rows.start(letters(20));
    // Twenty letters fill all 18 cells of block 0 on row 0 and two cells of block 1 on row 1.
    EXPECT_EQ(rowtext(rows, 0), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    EXPECT_EQ(rowtext(rows, 1), QStringLiteral("ST................"));
    EXPECT_EQ(rows.arrowrow(), 0);
}

TEST(FixedRows, AdvanceBlanksPassedCellsAndRefillsAtTheBlockEnd)
{
    FixedRows rows;
    rows.start(letters(60));
    rows.advanceto(0, 17);
    EXPECT_EQ(rowtext(rows, 0), QStringLiteral(".................R"));
    // Finishing block 0 refills row 0 with block 2, letters 36..53, and the arrow moves to row 1.
    rows.advance(18);
    EXPECT_EQ(rowtext(rows, 0), QString(letters(54).mid(36)));  // the block after next
    EXPECT_EQ(rows.arrowrow(), 1);
    rows.advance(19);
    EXPECT_EQ(rowtext(rows, 1), QStringLiteral(".TUVWXYZABCDEFGHIJ"));
    EXPECT_EQ(rows.arrowrow(), 1);
}

TEST(FixedRows, BlocksPastTheEndOfTheTextAreBlank)
{
    FixedRows rows;
    rows.start(letters(20));
    // Block 2 would start at letter 36, past the 20 letters, so finishing block 0 leaves row 0
    // blank.
    rows.advanceto(0, 18);
    EXPECT_EQ(rowtext(rows, 0), QString(18, u'.'));
    EXPECT_EQ(rowtext(rows, 1), QStringLiteral("ST................"));
    rows.advanceto(18, 19);
    EXPECT_EQ(rowtext(rows, 0), QString(18, u'.'));
    EXPECT_EQ(rowtext(rows, 1), QStringLiteral(".T................"));
}

TEST(FixedRows, TwoCharactersOverABlockEndGiveTheSameRows)
{
    FixedRows stepwise;
    FixedRows jump;
    stepwise.start(letters(60));
    jump.start(letters(60));
    // A single jump from 0 to 19 must match two steps that cross the block end at 18.
    stepwise.advanceto(0, 19);
    jump.advanceto(0, 17);
    jump.advanceto(17, 19);
    for (int row : {0, 1}) EXPECT_EQ(rowtext(jump, row), rowtext(stepwise, row));
    EXPECT_EQ(jump.arrowrow(), 1);
}

TEST(FixedRows, MissFillsTheNextCellUntilItIsPassed)
{
    FixedRows rows;
    rows.start(letters(60));
    // Positions count from 0 and blocks alternate rows. Position 18 is row 1 cell 1, 35 is row 1
    // cell 18, and 36 is back on row 0 cell 1.
    rows.fillnext(18);
    EXPECT_TRUE(rows.filled(1, 1));
    rows.fillnext(35);
    EXPECT_TRUE(rows.filled(1, 18));
    rows.fillnext(36);
    EXPECT_TRUE(rows.filled(0, 1));
    // Position 16 is row 0 cell 17, and its fill is dropped once the cell is passed.
    rows.fillnext(16);
    rows.advanceto(0, 17);
    EXPECT_FALSE(rows.filled(0, 17));
    rows.start(letters(60));
    EXPECT_TRUE(rows.filled(1, 1)) << "the start of typing keeps fill states";
    rows.clear();
    EXPECT_FALSE(rows.filled(1, 1));
    EXPECT_EQ(rows.caption(0, 1), 0);
}

TEST(FixedRows, MissBeforeTheFirstKanaFillsTheFirstCellOfEveryLine)
{
    testing::TypingDriver driver;
    driver.start(QString::fromUtf16(u"かき"));
    // The miss fills cell 1 of the English, hiragana and kanji rows. The k key clears only the
    // English fill, and passing か with a clears the other two.
    EXPECT_TRUE(driver.type(u'x').miss);
    EXPECT_TRUE(driver.game.englishrows().filled(0, 1));
    EXPECT_TRUE(driver.game.hiraganarows().filled(0, 1));
    EXPECT_TRUE(driver.game.kanjirows().filled(0, 1));
    driver.type(u'k');
    EXPECT_FALSE(driver.game.englishrows().filled(0, 1));
    EXPECT_TRUE(driver.game.hiraganarows().filled(0, 1));
    driver.type(u'a');
    EXPECT_FALSE(driver.game.hiraganarows().filled(0, 1));
    EXPECT_FALSE(driver.game.kanjirows().filled(0, 1));
}

TEST(FixedRows, MissOnAPairOverABlockEndDoesNotStayOnTheNextBlock)
{
    QString kana;
    for (int i = 0; i < 16; ++i) kana += QString::fromUtf16(u"あ");
    kana += QString::fromUtf16(u"きゃいいいい");
    testing::TypingDriver driver;
    driver.start(kana);
    for (int i = 0; i < 16; ++i) driver.type(u'a');
    // The miss fills cell 17. きゃ then passes cells 17 and 18 at once, crossing into the next block
    // on row 1.
    driver.type(u'x');  // a miss at kana 17
    EXPECT_TRUE(driver.game.hiraganarows().filled(0, 17));
    driver.type(u'k');
    driver.type(u'y');
    driver.type(u'a');
    EXPECT_FALSE(driver.game.hiraganarows().filled(0, 17));
    EXPECT_EQ(driver.game.hiraganarows().arrowrow(), 1);
}

}  // namespace
}  // namespace n7v
