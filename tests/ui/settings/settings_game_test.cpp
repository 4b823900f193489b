// A game opened after OK in a display settings window shows what was saved.
#include "platform/scripteddialogs.h"
#include "platform/twips.h"
#include "settingsfixture.h"
#include "ui/game/gamewindowfixture.h"
#include "ui/game/questionlines.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

namespace n7v {
namespace {

class GameAfterSettings : public GameWindowTest {
protected:
    template <typename Window> Window* openSettings(QPushButton* button)
    {
        button->click();
        return shownwindow<Window>();
    }
    ScriptedDialogs dialogs;
};

TEST_F(GameAfterSettings, ShowsTheSpellingChosenInTheRomajiWindow)
{
    auto* keys = openSettings<frmkeysetting>(title->cmdkeysetting);
    ASSERT_NE(keys, nullptr);
    keys->opci->click();
    keys->cmddesire->click();
    usecustomwords("しし\r\n-\r\n\r\n", "10");
    frmbase& w = open("data/jisaku/");
    startgame();
    EXPECT_TRUE(w.questionlines().scrollingText(QuestionLine::Romaji).value_or("").startsWith("cici"))
        << w.questionlines().scrollingText(QuestionLine::Romaji).value_or("").toStdString();
}

TEST_F(GameAfterSettings, PlacesTheLinesAndFontsSavedInTheLayoutWindow)
{
    auto* layout = openSettings<frmwindowsitisetting>(title->cmdwindowitisetting);
    ASSERT_NE(layout, nullptr);
    layout->lblline_MouseDown(0, 0);
    layout->lblline_MouseMove(0, 600);
    layout->lblline_MouseUp(0);
    dialogs.fonts << QStringLiteral("IPAMincho");
    layout->cmdfontkanji->click();
    layout->cmdderire->click();
    frmbase& w = open("data/alphabet/");
    // The play area begins 1080 twips down the game window.
    EXPECT_EQ(w.questionlines().band(QuestionLine::Romaji), scrollingBand(QuestionLine::Romaji, 1080 + 600));
    EXPECT_EQ(w.questionlines().fontName(QuestionLine::Display), "IPAMincho");
}

TEST_F(GameAfterSettings, PaintsTheBackgroundSavedInTheBackgroundWindow)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save("pic.png"));
    dialogs.files << QStringLiteral("pic.png");
    auto* background = openSettings<frmhaikei>(title->cmdhaikeisetting);
    ASSERT_NE(background, nullptr);
    background->txtbackcolor->setText("FF");
    background->cmddialog->click();
    background->chkhaikeiimagenasi->click();  // show the picture
    background->chkhaikeiautosize->click();  // at its own size
    background->cmdderire->click();
    frmbase& w = open("data/alphabet/");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(w.imghaikei->isVisible());
    EXPECT_EQ(w.imghaikei->size(), QSize(40, 30));
}

}  // namespace
}  // namespace n7v
