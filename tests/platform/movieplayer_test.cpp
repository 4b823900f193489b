/*
 * Tests MoviePlayer. A movie it cannot read, such as an swf or a missing file, still keeps its
 * path and its playing state, and shows a title animation stepped by a 40 ms timer. A click on the
 * player emits gotfocus once. An animated gif in the data tree plays as a file.
 */
#include "platform/movieplayer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace n7v {
namespace {

TEST(MoviePlayer, AMovieItCannotReadShowsTheTitleAnimation)
{
    MoviePlayer player;
    // The Windows-style path is kept exactly as given, even though no file is behind it.
    player.setmovie(QStringLiteral("C:\\nowhere\\data\\data\\titleflash.swf"));
    EXPECT_FALSE(player.playsfile());
    EXPECT_EQ(player.movie(), QStringLiteral("C:\\nowhere\\data\\data\\titleflash.swf"));
    player.setplaying(true);
    EXPECT_TRUE(player.isplaying());
    player.setplaying(false);
    EXPECT_FALSE(player.isplaying());
}

TEST(MoviePlayer, TheAnimationAdvancesWhilePlaying)
{
    MoviePlayer player;
    player.setmovie(QStringLiteral("missing.swf"));
    player.setplaying(true);
    EXPECT_TRUE(player.animationtimer().isActive());
    EXPECT_EQ(player.animationtimer().interval(), 40);
    // Calling the timer's slot directly steps the frame from 0 to 1 without waiting 40 ms.
    player.advanceanimation();  // what the timer does
    EXPECT_EQ(player.animationframe(), 1);
    player.setplaying(false);
    EXPECT_FALSE(player.animationtimer().isActive());
}

TEST(MoviePlayer, ReportsTakingTheFocusOnAClick)
{
    QWidget window;
    window.resize(200, 200);
    auto* player = new MoviePlayer(&window);
    player->setGeometry(0, 0, 200, 200);
    window.show();
    window.activateWindow();
    // The window must be active before the click, or the player may not get focus and the signal
    // count stays 0.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(player, &MoviePlayer::gotfocus);
    QTest::mouseClick(player, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace n7v

#include "core/game/datatree.h"

#include <QDir>
#include <QTemporaryDir>

namespace n7v {
namespace {

TEST(MoviePlayer, AnAnimatedPictureFilePlaysItself)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // createmissingdatatree builds its files under the current folder, so the test moves into a
    // temporary one and moves back at the end.
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(createmissingdatatree().ok());
    MoviePlayer player;
    // The path uses backslashes, as the game's own movie paths do.
    player.setmovie(QDir::currentPath() + QStringLiteral("\\data\\data\\title.gif"));
    EXPECT_TRUE(player.playsfile());
    player.setplaying(true);
    EXPECT_TRUE(player.isplaying());
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace n7v
