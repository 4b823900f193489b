// A game opened after OK in a settings window plays with what was saved.
#include "core/common/codepage.h"
#include "platform/scripteddialogs.h"
#include "platform/twips.h"
#include "settingsfixture.h"
#include "ui/game/gamewindowfixture.h"
#include "ui/game/questionlines.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmjisakusetting.h"
#include "ui/settings/frmkeygaido.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace n7v {
namespace {

// Game fixture with a helper that clicks a title button and returns the settings window through
// shownwindow, plus scripted dialog answers.
class GameAfterSettings : public GameWindowTest {
protected:
    template <typename Window> Window* opensettings(QPushButton* button)
    {
        button->click();
        return shownwindow<Window>();
    }
    ScriptedDialogs dialogs;
};

// Choosing opci and saving makes a custom game's romaji line spell しし as cici.
TEST_F(GameAfterSettings, ShowsTheSpellingChosenInTheRomajiWindow)
{
    auto* keys = opensettings<frmkeysetting>(title->cmdkeysetting);
    ASSERT_NE(keys, nullptr);
    keys->opci->click();
    keys->cmddesire->click();
    usecustomwords("しし\r\n-\r\n\r\n", "10");
    frmbase& w = open("data/jisaku/");
    startgame();
    EXPECT_TRUE(w.questionlines().scrollingtext(QuestionLine::Romaji).value_or("").startsWith("cici"))
        << w.questionlines().scrollingtext(QuestionLine::Romaji).value_or("").toStdString();
}

TEST_F(GameAfterSettings, PlacesTheLinesAndFontsSavedInTheLayoutWindow)
{
    auto* layout = opensettings<frmwindowsitisetting>(title->cmdwindowitisetting);
    ASSERT_NE(layout, nullptr);
    // Row 0 is dragged 600 down and saved, so the next game's romaji band is expected 600 lower
    // than its place.
    layout->lblline_MouseDown(0, 0);
    layout->lblline_MouseMove(0, 600);
    layout->lblline_MouseUp(0);
    // The face chosen for the kanji row is expected on the game's Display line.
    dialogs.fonts << QStringLiteral("IPAMincho");
    layout->cmdfontkanji->click();
    layout->cmdderire->click();
    frmbase& w = open("data/alphabet/");
    // The play area begins 1080 twips down the game window.
    EXPECT_EQ(w.questionlines().band(QuestionLine::Romaji), scrollingband(QuestionLine::Romaji, 1080 + 600));
    EXPECT_EQ(w.questionlines().fontname(QuestionLine::Display), "IPAMincho");
}

TEST_F(GameAfterSettings, PaintsTheBackgroundSavedInTheBackgroundWindow)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save("pic.png"));
    dialogs.files << QStringLiteral("pic.png");
    auto* background = opensettings<frmhaikei>(title->cmdhaikeisetting);
    ASSERT_NE(background, nullptr);
    // FF in the colour box is expected as red in the game window, the same low-byte-is-red order
    // as the dialog value 255 below.
    background->txtbackcolor->setText("FF");
    background->cmddialog->click();
    background->chkhaikeiimagenasi->click();  // show the picture
    background->chkhaikeiautosize->click();  // at its own size
    // After OK, the game shows the picture at its own 40 by 30 size.
    background->cmdderire->click();
    frmbase& w = open("data/alphabet/");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(w.imghaikei->isVisible());
    EXPECT_EQ(w.imghaikei->size(), QSize(40, 30));
}

TEST_F(GameAfterSettings, CustomWordGamePlaysTheSavedWordFileInItsEndMode)
{
    using namespace Qt::StringLiterals;
    QFile file(u"mywords.txt"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Same code page 932 word file as the title tests. The kana stream is expected to run the
    // words in order joined by ＿ and then begin again with the first.
    file.write(encodecp932(u"あいう\r\nあい・う\r\nえお\r\n-\r\nかき\r\nか/き\r\n\r\n"_s));
    file.close();

    frmjisakusetting* settings = opensettings<frmjisakusetting>(title->cmdjisakusetting);
    ASSERT_NE(settings, nullptr);
    dialogs.files << u"mywords.txt"_s;
    settings->cmddialogword->click();
    settings->chkrandom->setChecked(false);
    settings->chkspace->setChecked(true);
    settings->opjisakumojiutikiri->setChecked(true);
    settings->txtlevelkankaku->setText(u"500"_s);
    settings->txtjisakulevel[0]->setText(u"はじめ"_s);
    settings->cmddesire->click();
    // The title is enabled again only once the window has saved and closed.
    ASSERT_TRUE(title->isEnabled());

    frmbase& game = open(u"data/jisaku/"_s);
    EXPECT_EQ(game.gamestate().clearmojisuu, 9);
    startgame();
    EXPECT_TRUE(game.gamestate().text.kanastream.startsWith(u"あいう＿えお＿かき＿あいう"_s));
    typewholegame();
    ASSERT_FALSE(game.typinggame()->inplay());
    // An interval above 169 was saved as 169.
    EXPECT_EQ(game.gamestate().jisaku.levelkankaku.tointeger(), 169);
    EXPECT_EQ(game.gamestate().jisaku.jisakulevel[0], u"はじめ"_s);
}

TEST_F(GameAfterSettings, GameWindowGuideShowsTheSavedFingerChart)
{
    using namespace Qt::StringLiterals;
    frmkeygaido* chart = opensettings<frmkeygaido>(title->cmdkeygaido);
    ASSERT_NE(chart, nullptr);
    // A colour value of 255 comes out as QColor(255, 0, 0) on key 70.
    dialogs.colours << 255;
    QTest::mouseClick(chart->lblkey[70], Qt::LeftButton);  // F
    chart->cmdr[3]->click();
    chart->cmdr[3]->click();
    chart->cmddesire->click();
    ASSERT_TRUE(title->isEnabled());

    frmbase& game = open(u"data/tango/"_s);
    KeyboardGuide& guide = game.keyguide();
    ASSERT_TRUE(guide.isshown());
    EXPECT_EQ(guide.key(70)->backcolour(), QColor(255, 0, 0));
    EXPECT_EQ(guide.boundarylines().at(2).x1(), 3420 + 480);
    EXPECT_EQ(guide.boundarylines().at(6).x2(), 3420 + 480) << "the connector from row 2 follows";
    // Deleting the game window and flushing posted events brings the title back before the chart
    // is opened again.
    delete window.data();
    QCoreApplication::sendPostedEvents();  // the title comes back to the front

    chart = opensettings<frmkeygaido>(title->cmdkeygaido);
    ASSERT_NE(chart, nullptr);
    // Choosing opkeygaido0 and saving makes the next game hide the guide.
    chart->opkeygaido0->click();
    chart->cmddesire->click();
    EXPECT_FALSE(open(u"data/tango/"_s).keyguide().isshown());
}

}  // namespace
}  // namespace n7v
