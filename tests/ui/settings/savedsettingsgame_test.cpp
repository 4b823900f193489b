// A game opened after OK in a settings window plays with what the window saved.
#include "../game/gamewindowfixture.h"

#include "core/common/codepage.h"
#include "platform/colours.h"
#include "platform/scripteddialogs.h"
#include "ui/game/filllabel.h"
#include "ui/settings/frmjisakusetting.h"
#include "ui/settings/frmkeygaido.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// Game fixture with an opener for settings windows and scripted dialog answers.
class GameAfterSettings : public GameWindowTest {
protected:
    // Posted deferred deletions are flushed first, so findChild meets the newly opened window
    // rather than one closed by an earlier OK. It returns the first match under the title's
    // parent.
    template <typename Window> Window* press(QPushButton* button)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        button->click();
        return title->parentWidget()->findChild<Window*>();
    }
    // Answers the file and colour dialogs in the order their values were queued.
    ScriptedDialogs dialogs;
};

TEST_F(GameAfterSettings, CustomWordGamePlaysTheSavedWordFileInItsEndMode)
{
    QFile file(u"mywords.txt"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The word file is written in code page 932 with CRLF line ends, a '-' line and an empty last
    // line.
    file.write(encodeCp932(u"あいう\r\nあい・う\r\nえお\r\n-\r\nかき\r\nか/き\r\n\r\n"_s));
    file.close();

    frmjisakusetting* settings = press<frmjisakusetting>(title->cmdjisakusetting);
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
    EXPECT_EQ(game.gamestate().jisaku.levelkankaku.toInteger(), 169);
    EXPECT_EQ(game.gamestate().jisaku.jisakulevel[0], u"はじめ"_s);
}

TEST_F(GameAfterSettings, GameWindowGuideShowsTheSavedFingerChart)
{
    frmkeygaido* chart = press<frmkeygaido>(title->cmdkeygaido);
    ASSERT_NE(chart, nullptr);
    // A colour value of 255 comes out as QColor(255, 0, 0), so its low byte is red.
    dialogs.colours << 255;
    QTest::mouseClick(chart->lblkey[70], Qt::LeftButton);  // F
    chart->cmdr[3]->click();
    chart->cmdr[3]->click();
    chart->cmddesire->click();
    ASSERT_TRUE(title->isEnabled());

    frmbase& game = open(u"data/tango/"_s);
    KeyboardGuide& guide = game.keyguide();
    ASSERT_TRUE(guide.isShown());
    EXPECT_EQ(guide.key(70)->backColour(), QColor(255, 0, 0));
    EXPECT_EQ(guide.boundaryLines().at(2).x1(), 3420 + 480);
    EXPECT_EQ(guide.boundaryLines().at(6).x2(), 3420 + 480) << "the connector from row 2 follows";
    // Deleting the game window and flushing posted events brings the title back before the chart
    // is opened again.
    delete window.data();
    QCoreApplication::sendPostedEvents();  // the title comes back to the front

    chart = press<frmkeygaido>(title->cmdkeygaido);
    ASSERT_NE(chart, nullptr);
    // Choosing opkeygaido0 and saving makes the next game hide the guide.
    chart->opkeygaido0->click();
    chart->cmddesire->click();
    EXPECT_FALSE(open(u"data/tango/"_s).keyguide().isShown());
}

}  // namespace
}  // namespace n7v
