/*
 * Checks where the game window puts its question rows, scrolling bands, small-window strip and
 * keyboard guide, and the guide's key table. Expected positions are written in twips and turned
 * into pixels by the pxrect, pxpoint and pxsize helpers, so each figure can be traced to the
 * layout arithmetic. Each window test opens a mode folder through the fixture, places or
 * configures the part under test, then reads widget geometry back. The keyboard-guide tests write
 * keyhairetu settings first, because the guide is built from them when the window opens.
 */
#include "gamewindowfixture.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

TEST_F(GameWindowTest, FixedRowsStandInEighteenCellsFromX3240)
{
    frmbase& window = open("data/alphabet/");
    // The first list sets the scrolling-band offsets and the second the fixed-row tops, one value
    // per line kind, each added to a base of 1080 twips. Romaji row 0 therefore stands at 1080 +
    // 1440 = 2520.
    window.placequestionlines({0, 480, 960}, {1440, 2160, 2880}, false);
    QuestionLines& lines = window.questionlines();
    for (int i = 1; i <= cellsPerRow; ++i) {
        // Cells step 360 twips but are 375 wide, so neighbours overlap by 15 twips.
        EXPECT_EQ(lines.cell(QuestionLine::Romaji, 0, i)->geometry(), pxrect(3240 + 360 * (i - 1), 2520, 375, 375));
        // Row 1 of a line stands 360 twips below row 0: Display is 1080 + 2880 + 360.
        EXPECT_EQ(lines.cell(QuestionLine::Display, 1, i)->pos(), pxpoint(3240 + 360 * (i - 1), 1080 + 2880 + 360));
    }
    // The arrow stands 360 twips left of the first cell, at 2880, and only row 0 shows it.
    EXPECT_EQ(lines.arrow(QuestionLine::Hiragana, 0)->pos(), pxpoint(2880, 1080 + 2160));
    EXPECT_EQ(lines.arrow(QuestionLine::Hiragana, 0)->text(), "⇒");
    EXPECT_EQ(lines.arrow(QuestionLine::Hiragana, 1)->text(), "");
    // The Display marker follows the band offsets (960), not the fixed rows.
    EXPECT_EQ(lines.marker(QuestionLine::Display)->pos(), pxpoint(2880, 1080 + 960));
}

TEST_F(GameWindowTest, ScrollingBandsFollowTheOffsets)
{
    frmbase& window = open("data/alphabet/");
    window.placequestionlines({0, 480, 960}, {1440, 2160, 2880}, false);
    // A band's top is 1080 plus its offset, in pixels: (1080 + 0) / 15 = 72 for Romaji and (1080 +
    // 480) / 15 = 104 for Hiragana.
    EXPECT_EQ(window.questionlines().band(QuestionLine::Romaji), QRect(224, 72, 441 - 224, 29));
    EXPECT_EQ(window.questionlines().band(QuestionLine::Hiragana), QRect(224, 104, 513 - 224, 29));
    window.placequestionlines({0, 480, 960}, {1440, 2160, 2880}, true);
    // With the flag set the 1080 base is dropped, and the Romaji band moves to the top.
    EXPECT_EQ(window.questionlines().band(QuestionLine::Romaji), QRect(224, 0, 441 - 224, 29));
    // 1080 + 8 twips is 72.53 pixels: rounded to the nearest.
    window.placequestionlines({8, 480, 960}, {1440, 2160, 2880}, false);
    EXPECT_EQ(window.questionlines().band(QuestionLine::Romaji).top(), 73);
}

TEST_F(GameWindowTest, SmallWindowKeepsFourFiguresInItsTopRow)
{
    frmbase& window = open("data/alphabet/");
    window.applysmallwindow("mini");
    // Only four figures stay in the top row, at x 0, 600, 1330 and 2000 twips.
    EXPECT_EQ(window.size(), pxsize(10005, 1250));
    EXPECT_EQ(window.windowTitle(), "mini");
    EXPECT_EQ(window.lblmiss->pos(), pxpoint(0, 0));
    EXPECT_EQ(window.lblhiraganahit->pos(), pxpoint(600, 0));
    EXPECT_EQ(window.lblsokudo->pos(), pxpoint(1330, 0));
    EXPECT_EQ(window.lblsokudohiragana->pos(), pxpoint(2000, 0));
    // The other labels are moved to or below the strip's bottom edge, which hides them without
    // hiding the widgets.
    for (QLabel* hidden : {window.lblkeikenkaisuu, window.lblhits, window.lblseigoritu, window.Label6})
        EXPECT_GE(hidden->y(), window.height()) << hidden->text().toStdString();
}

TEST_F(GameWindowTest, KeyboardGuideKeysStandWhereTheChartPutsThem)
{
    KeyhairetuSettings keyhairetu;
    keyhairetu.keyguide = 0;
    ASSERT_TRUE(writekeyhairetu(keyhairetu));
    frmbase& window = open("data/alphabet/");
    KeyboardGuide& guide = window.keyguide();
    // With the guide turned off the keys are still laid out, but key 65 is not shown and no
    // boundary is drawn. The top row starts at 720, 4680 with a 480 pitch, so key 220, the 13th,
    // stands at 720 + 480 * 12.
    EXPECT_EQ(guide.key(49)->geometry(), pxrect(720, 4680, 375, 375));
    EXPECT_EQ(guide.key(220)->pos(), pxpoint(720 + 480 * 12, 4680));
    // Code 0 is the 11th key of the bottom row, whose left edge starts at 1320.
    EXPECT_EQ(guide.key(0)->pos(), pxpoint(1320 + 480 * 10, 6120));
    // Code 95 is the wide space-bar key: 1095 twips across, one row below the character rows.
    EXPECT_EQ(guide.key(95)->geometry(), pxrect(2880, 6600, 1095, 375));
    EXPECT_EQ(guide.key(17)->geometry(), pxrect(6600, 6120, 735, 375));
    EXPECT_EQ(guide.key(20)->geometry(), pxrect(9360, 6120, 375, 855));
    EXPECT_FALSE(guide.key(65)->isVisible());
    EXPECT_TRUE(guide.boundarylines().isEmpty());
}

// The character keys stand row by row as on a JIS keyboard, each with its key top.
TEST(KeyboardGuideTable, CharacterKeysStandInTheirRowsWithTheirKeyTops)
{
    struct Row {
        int top, left;
        QList<int> codes;
        QStringList captions;
    };
    // Rows are 480 twips apart and each starts further right (720, 960, 1080, 1320), as the
    // staggered rows of a real keyboard do.
    const Row rows[] = {
        {4680, 720, {49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 222, 220},
            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "^", "\\"}},
        {5160, 960, {81, 87, 69, 82, 84, 89, 85, 73, 79, 80, 192, 219},
            {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "@", "["}},
        {5640, 1080, {65, 83, 68, 70, 71, 72, 74, 75, 76, 187, 186, 221},
            {"A", "S", "D", "F", "G", "H", "J", "K", "L", "；", "：", "]"}},
        {6120, 1320, {90, 88, 67, 86, 66, 78, 77, 188, 190, 191, 0},
            {"Z", "X", "C", "V", "B", "N", "M", "、", "。", "/", "_"}},
    };
    // keytable lists the character keys first, in row order, so one running index k walks the
    // whole table.
    const QList<GuideKey>& keys = KeyboardGuide::keytable();
    qsizetype k = 0;
    for (const Row& row : rows) {
        for (qsizetype i = 0; i < row.codes.size(); ++i, ++k) {
            ASSERT_LT(k, keys.size());
            EXPECT_EQ(keys[k].code, row.codes[i]);
            EXPECT_EQ(keys[k].caption, row.captions[i]) << row.codes[i];
            EXPECT_EQ(keys[k].left, row.left + 480 * i) << row.codes[i];
            EXPECT_EQ(keys[k].top, row.top) << row.codes[i];
        }
    }
    // After 13 + 12 + 12 + 11 = 48 character keys, entry 48 is the first of the remaining keys.
    EXPECT_EQ(keys[k].code, 16);  // the other keys follow
}

TEST_F(GameWindowTest, ShownGuideJoinsTheBoundaryAtTheChosenColumns)
{
    KeyhairetuSettings keyhairetu;
    const int xs[] = {3000, 3240, 3360, 3600, 3960};
    // Each boundary column is the chosen key x plus 120 twips, so the first line stands at 3000 +
    // 120 = 3120.
    for (int k = 1; k <= 5; ++k) keyhairetu.linekeyx[k] = xs[k - 1] + 120;
    keyhairetu.keycolor[65] = 255;
    ASSERT_TRUE(writekeyhairetu(keyhairetu));
    frmbase& window = open("data/alphabet/");
    KeyboardGuide& guide = window.keyguide();
    const QList<QLine> lines = guide.boundarylines();
    // Five vertical lines come first, each one 480-twip row lower than the last (4620 up to 6540).
    // Four horizontal lines follow, joining neighbouring verticals at a row edge.
    ASSERT_EQ(lines.size(), 9);
    // Vertical lines run from bottom to top and start 60 twips above the next row's top: 5160 - 60
    // = 5100.
    EXPECT_EQ(lines[0], QLine(3120, 5100, 3120, 4620));
    EXPECT_EQ(lines[4], QLine(4080, 7020, 4080, 6540));
    EXPECT_EQ(lines[5], QLine(3120, 5100, 3360, 5100));
    EXPECT_EQ(lines[8], QLine(3720, 6540, 4080, 6540));
    EXPECT_TRUE(guide.key(65)->isVisible());
    // A colour value of 255 yields pure red, so its low byte holds the red part.
    EXPECT_EQ(guide.key(65)->backcolour(), QColor(255, 0, 0));
    EXPECT_FALSE(guide.isfilled(65));  // outlines only until a game starts
}

}  // namespace
}  // namespace n7v
