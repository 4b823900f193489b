// Pictures of a custom-word game in progress, for looking at the play screen:
//   N7V_SCREENSHOT_DIR=/tmp/shots xvfb-run -a build/tests/ui_tests --gtest_filter='*Screenshot*'
// Without the variable the test only checks that the screen can be drawn.
#include "gamewindowfixture.h"

#include <QPixmap>

namespace n7v {
namespace {

TEST_F(GameWindowTest, ScreenshotOfACustomWordGameInProgress)
{
    usecustomwords("日本語\r\nに/ほん/ご\r\n練習\r\nれん/しゅう\r\n東京\r\nとう/きょう\r\n\r\n", "300");
    frmbase& w = open("data/jisaku/");
    startgame();
    for (int i = 0; i < 23; ++i) {
        clock.advance(180);
        type(QChar(w.typinggame()->nextkey()));
    }
    type(u'q');  // a miss: the cells of the expected character fill
    const QPixmap shot = w.grab();
    EXPECT_FALSE(shot.isNull());
    const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    EXPECT_TRUE(shot.save(folder + "/game-in-progress.png"));
    EXPECT_TRUE(frame->grab().save(folder + "/frame-with-game.png"));
}

}  // namespace
}  // namespace n7v
