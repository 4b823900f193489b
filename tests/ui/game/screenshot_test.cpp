// The play screen of a custom-word game in progress as the player sees it: the
// three scrolling question lines are painted on the play surface. Pictures of it:
//   N7V_SCREENSHOT_DIR=/tmp/shots build/tests/ui_tests --gtest_filter='*QuestionLines*'
#include "gamewindowfixture.h"
#include "ui/common/pictures.h"
#include "ui/game/playsurface.h"
#include "ui/game/questionlines.h"

#include <QImage>
#include <QPixmap>

namespace n7v {
namespace {

TEST_F(GameWindowTest, ThePlayScreenPaintsItsThreeQuestionLines)
{
    usecustomwords("日本語\r\nに/ほん/ご\r\n練習\r\nれん/しゅう\r\n東京\r\nとう/きょう\r\n\r\n", "300");
    frmbase& w = open("data/jisaku/");
    startgame();
    ASSERT_TRUE(w.typinggame() && w.typinggame()->inplay());
    for (int i = 0; i < 23; ++i) {
        clock.advance(180);
        type(QChar(w.typinggame()->nextkey()));
    }
    type(u'q');  // a miss: the cells of the expected character fill
    const QPixmap shot = w.grab();
    const QImage picture = shot.toImage();
    for (const QuestionLine line : allQuestionLines) {
        ASSERT_TRUE(w.questionlines().scrollingtext(line).has_value());
        const QRect band = w.questionlines().band(line);
        const QRect onWindow(w.playsurface().mapTo(&w, band.topLeft()), band.size());
        // A line of a dozen characters in a 15.75-point font blackens far more.
        EXPECT_GT(pixelswhere(picture, onWindow, darktext), 200) << "question line " << int(line) << " is not painted";
    }
    const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    EXPECT_TRUE(shot.save(folder + "/game-in-progress.png"));
    EXPECT_TRUE(frame->grab().save(folder + "/frame-with-game.png"));
}

}  // namespace
}  // namespace n7v
