/*
 * Tests the fingering chart settings window that opens over the title screen. The window shows one
 * coloured label per labelled key slot, boundary lines moved by buttons, the guide options,
 * captions and a message, and writes them all to keyhairetu.ini on OK. Tests prepare the file with
 * writekeyhairetu or writebytes, queue answers for the colour dialog in dialogs.colours, and
 * compare what readkeyhairetu reads back. A default-constructed KeyhairetuSettings supplies the
 * default values to compare with.
 */
#include "settingsfixture.h"

#include "core/common/recordfile.h"
#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/filllabel.h"
#include "ui/common/keyboardguide.h"
#include "ui/common/pictures.h"
#include "ui/settings/frmkeygaido.h"

#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

const QString chartFile = u"data/setting/keyhairetu.ini"_s;

class KeyGaidoWindow : public SettingsWindowTest {
protected:
    QPointer<frmkeygaido> open() { return press<frmkeygaido>(title->cmdkeygaido); }

    // A left click on a key label opens the colour dialog for that slot.
    static void click(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton); }

    // Opens the window, lets `edit` change it and presses OK; returns the saved chart.
    template <typename Edit> KeyhairetuSettings saveafter(Edit edit)
    {
        okafter<frmkeygaido>(title->cmdkeygaido, edit);
        return readkeyhairetu();
    }
};

TEST_F(KeyGaidoWindow, OpensOverTheTitleLockedWithEveryLabelInItsColour)
{
    QPointer<frmkeygaido> w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"N7V v1.0β15.2　運指表各設定"_s);
    EXPECT_FALSE(title->isEnabled());
    EXPECT_FALSE(w->isWindow());
    EXPECT_EQ(w->mapToGlobal(QPoint(0, 0)), title->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(w->opkeygaido1->isChecked());

    const KeyhairetuSettings chart;
    QList<int> labelled = {27};
    for (int s = 28; s <= 64; ++s) labelled << s;  // F1 to F12, the legend, the digits
    for (int s = 65; s <= 90; ++s) labelled << s;
    for (int s = 95; s <= 105; ++s) labelled << s;
    for (int s = 186; s <= 192; ++s) labelled << s;
    for (int s = 219; s <= 222; ++s) labelled << s;
    for (int s = 0; s <= 26; ++s) labelled << s;
    // lblkey's keys come back in ascending order, so the expected list is sorted before comparing.
    std::sort(labelled.begin(), labelled.end());
    EXPECT_EQ(w->lblkey.keys(), labelled);
    for (const int slot : labelled) {
        EXPECT_TRUE(w->lblkey[slot]->isfilled()) << slot;
        EXPECT_EQ(w->lblkey[slot]->backcolour(), colourfromnumber(chart.keycolor[slot])) << slot;
    }
    // The keyboard is the game window's guide, 1440 twips higher.
    for (const GuideKey& key : KeyboardGuide::keytable()) {
        // Positions in the guide table are in twips; the chart draws the same keys 1440 twips
        // higher, converted by pxrect.
        EXPECT_EQ(w->lblkey[key.code]->geometry(), pxrect(key.left, key.top - 1440, key.width, key.height)) << key.code;
        EXPECT_EQ(w->lblkey[key.code]->text(), key.caption) << key.code;
    }
    EXPECT_EQ(w->lblkey[27]->text(), u"Esc"_s);
    EXPECT_EQ(w->lblkey[39]->text(), u"F12"_s);
    EXPECT_EQ(w->lblkey[27]->y(), px(2640));
}

TEST_F(KeyGaidoWindow, OkWithoutChangesRewritesTheSameBytes)
{
    const QByteArray fresh = readbytes(chartFile);
    // A fresh chart file holds 313 CRLF-ended lines, the count the message test reads back as
    // values.
    ASSERT_EQ(fresh.count("\r\n"), 313);
    saveafter([](frmkeygaido&) {});
    EXPECT_EQ(readbytes(chartFile), fresh);
    EXPECT_TRUE(title->isEnabled());
}

TEST_F(KeyGaidoWindow, CancelEscAndCloseChangeNothingAndUnlockTheTitle)
{
    expectclosingwithoutokchangesnothing<frmkeygaido>(
        title->cmdkeygaido, chartFile, [this](frmkeygaido& w) -> QWidget* {
            // One colour is queued for the click on slot 65, so that change is made too and must
            // still not reach the file.
            dialogs.colours << 255;
            click(w.lblkey[65]);
            w.cmdr[1]->click();
            w.opkeygaido0->click();
            w.txt1->setText(u"変更"_s);
            return w.txt1;
        });
}

TEST_F(KeyGaidoWindow, AKeyClickChoosesItsColourThroughTheDialog)
{
    const KeyhairetuSettings fresh;
    const KeyhairetuSettings saved = saveafter([&](frmkeygaido& w) {
        // Answers are used in click order: 255 for slot 65, nullopt cancels slot 66, and 65280
        // goes to slot 60.
        dialogs.colours << 255 << std::nullopt << 65280;
        click(w.lblkey[65]);
        // Colour number 255 is shown as pure red.
        EXPECT_EQ(w.lblkey[65]->backcolour(), QColor(255, 0, 0));
        click(w.lblkey[66]);  // cancelled: nothing changes
        click(w.lblkey[60]);  // a free legend swatch is a slot like a key
    });
    // Each dialog opens with the slot's current colour number.
    EXPECT_EQ(dialogs.log,
        (QStringList{u"colour %1"_s.arg(fresh.keycolor[65]), u"colour %1"_s.arg(fresh.keycolor[66]),
            u"colour %1"_s.arg(fresh.keycolor[60])}));
    EXPECT_EQ(saved.keycolor[65], 255);
    EXPECT_EQ(saved.keycolor[66], fresh.keycolor[66]);
    EXPECT_EQ(saved.keycolor[60], 65280);
}

TEST_F(KeyGaidoWindow, OneEnterPieceColoursAllThree)
{
    // Slots 2, 3 and 26 are pieces of one Enter key; a colour chosen on any of them goes to all
    // three, and 1000 + piece shows which click set it.
    for (const int piece : {2, 3, 26}) {
        const KeyhairetuSettings saved = saveafter([&](frmkeygaido& w) {
            dialogs.colours << 1000 + piece;
            click(w.lblkey[piece]);
            for (const int other : {2, 3, 26})
                EXPECT_EQ(w.lblkey[other]->backcolour(), colourfromnumber(1000 + piece)) << piece << other;
        });
        for (const int other : {2, 3, 26}) EXPECT_EQ(saved.keycolor[other], 1000 + piece) << piece << other;
    }
}

TEST_F(KeyGaidoWindow, UnlabelledSlotsKeepTheValuesRead)
{
    KeyhairetuSettings stored;
    // These slots have no label, yet OK must write back the values read for them.
    for (const int slot : {106, 150, 193, 300}) stored.keycolor[slot] = 4242 + slot;
    stored.keyguide = 7;  // neither option: saved as it was
    ASSERT_TRUE(writekeyhairetu(stored));
    const QByteArray before = readbytes(chartFile);
    const KeyhairetuSettings saved = saveafter([](frmkeygaido& w) {
        EXPECT_FALSE(w.opkeygaido1->isChecked());
        EXPECT_FALSE(w.opkeygaido0->isChecked());
    });
    // Identical bytes show the unlabelled slots and the unknown guide value came through
    // unchanged.
    EXPECT_EQ(readbytes(chartFile), before);
    EXPECT_EQ(saved.keycolor[300], 4542);
    EXPECT_EQ(saved.keyguide, 7);
}

// Boundary lines after moves: verticals 1 to 5, then the four connectors.
TEST_F(KeyGaidoWindow, BoundaryButtonsMoveARowInStepsWithinItsLimits)
{
    KeyhairetuSettings stored;
    // Entries 1 to 5 are the x positions of verticals 1 to 5; entry 0 is not drawn as any of the
    // nine lines.
    stored.linekeyx = {0, 120, 3300, 3420, 7200, 3420};
    ASSERT_TRUE(writekeyhairetu(stored));
    const KeyhairetuSettings saved = saveafter([](frmkeygaido& w) {
        const QList<QLine> before = w.linekey();
        ASSERT_EQ(before.size(), 9);
        EXPECT_EQ(before[0], QLine(120, 3060, 120, 3660));
        EXPECT_EQ(before[5], QLine(120, 3660, 3300, 3660));
        EXPECT_EQ(before[8], QLine(7200, 5100, 3420, 5100));

        w.cmdl[1]->click();
        // A step is 240 twips: 120 becomes −120.
        EXPECT_EQ(w.linekey()[0].x1(), -120);
        w.cmdl[1]->click();  // once below 0 it stays
        EXPECT_EQ(w.linekey()[0], QLine(-120, 3060, -120, 3660));
        EXPECT_EQ(w.linekey()[5], QLine(-120, 3660, 3300, 3660)) << "row 1 moves only connector 6's start";
        EXPECT_EQ(w.linekey().mid(1, 4), before.mid(1, 4));

        w.cmdr[4]->click();
        // 7200 steps to 7440; being above 7300, the second press leaves it there.
        w.cmdr[4]->click();  // once above 7300 it stays
        EXPECT_EQ(w.linekey()[3], QLine(7440, 4620, 7440, 5100));
        EXPECT_EQ(w.linekey()[7], QLine(3420, 4620, 7440, 4620));
        EXPECT_EQ(w.linekey()[8], QLine(7440, 5100, 3420, 5100));

        w.cmdr[5]->click();
        // Row 5 steps from 3420 to 3660.
        EXPECT_EQ(w.linekey()[8], QLine(7440, 5100, 3660, 5100)) << "row 5 moves only connector 9's end";
    });
    // Entry 0 keeps 0 and each moved row keeps its last position.
    EXPECT_EQ(saved.linekeyx, (std::array<double, 6>{0, -120, 3300, 3420, 7440, 3660}));
}

TEST_F(KeyGaidoWindow, GuideOptionsCaptionsAndMessageAreSaved)
{
    const KeyhairetuSettings saved = saveafter([](frmkeygaido& w) {
        w.opkeygaido0->click();
        w.txt1->setText(u"速い指"_s);
        // The ASCII quotes are saved as full-width ” quotes.
        w.txt5->setText(u"say \"hi\""_s);
        w.txtmessage->setText(u"ホームポジションを守ろう"_s);
    });
    EXPECT_EQ(saved.keyguide, 0);
    EXPECT_EQ(saved.gaidotext[1], u"速い指"_s);
    EXPECT_EQ(saved.gaidotext[5], u"say ”hi”"_s);
    EXPECT_EQ(saved.gaidomessage, u"ホームポジションを守ろう"_s);
    RecordReader in(chartFile);
    for (int line = 0; line < 313; ++line) in.readvalue();
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atend());

    QPointer<frmkeygaido> w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->opkeygaido0->isChecked());
    EXPECT_EQ(w->txt1->text(), u"速い指"_s);
    EXPECT_EQ(w->txtmessage->text(), u"ホームポジションを守ろう"_s);
}

TEST_F(KeyGaidoWindow, AMissingOrShortFileOpensWithTheDefaults)
{
    const KeyhairetuSettings fresh;
    QFile::remove(chartFile);
    QPointer<frmkeygaido> w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->opkeygaido1->isChecked());
    EXPECT_EQ(w->lblkey[65]->backcolour(), colourfromnumber(fresh.keycolor[65]));
    w->cmdreturn->click();
    settle();

    // Two lines: guide option 0 and colour 255 for slot 0; everything after them keeps its
    // default.
    writebytes(chartFile, "0\r\n255\r\n");
    w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->opkeygaido0->isChecked());
    EXPECT_EQ(w->lblkey[0]->backcolour(), QColor(255, 0, 0));
    EXPECT_EQ(w->lblkey[1]->backcolour(), colourfromnumber(fresh.keycolor[1]));
    // Vertical 1 is drawn at linekeyx[1].
    EXPECT_EQ(w->linekey()[0].x1(), int(fresh.linekeyx[1]));
}

TEST_F(KeyGaidoWindow, AWriteThatFailsKeepsTheWindowOpen)
{
    expectokthatcannotsavekeepsthewindow<frmkeygaido>(title->cmdkeygaido, chartFile);
}

// The chart as a player sees it: most of each key shows its finger's colour
// around its caption. A picture of the window:
//   N7V_SCREENSHOT_DIR=/tmp/shots build/tests/ui_tests --gtest_filter='*KeyGaido*Screenshot*'
TEST_F(KeyGaidoWindow, ScreenshotShowsEveryKeyInItsColour)
{
    QPointer<frmkeygaido> w = open();
    ASSERT_TRUE(w);
    w->txt1->setText(u"ホーム"_s);
    w->txtmessage->setText(u"人差し指はFとJ"_s);
    const QImage shot = w->grab().toImage();
    for (auto key = w->lblkey.cbegin(); key != w->lblkey.cend(); ++key) {
        const FillLabel* label = key.value();
        const QRect area(label->mapTo(w.data(), QPoint(0, 0)), label->size());
        // More than half of each label's pixels must show its own colour, so a caption cannot
        // cover most of the key.
        EXPECT_GT(pixelswhere(shot, area, samecolour(label->backcolour())), area.width() * area.height() / 2)
            << "key " << key.key();
    }
    const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    EXPECT_TRUE(frame->grab().save(folder + u"/frmkeygaido.png"_s));
}

}  // namespace
}  // namespace n7v
