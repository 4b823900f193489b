#include "platform/movieplayer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace n7v {
namespace {

TEST(MoviePlayer, AMovieItCannotReadShowsTheTitleAnimation)
{
    MoviePlayer player;
    player.setMovie(QStringLiteral("C:\\nowhere\\data\\data\\titleflash.swf"));
    EXPECT_FALSE(player.playsFile());
    EXPECT_EQ(player.movie(), QStringLiteral("C:\\nowhere\\data\\data\\titleflash.swf"));
    player.setPlaying(true);
    EXPECT_TRUE(player.isPlaying());
    player.setPlaying(false);
    EXPECT_FALSE(player.isPlaying());
}

TEST(MoviePlayer, TheAnimationAdvancesWhilePlaying)
{
    MoviePlayer player;
    player.setMovie(QStringLiteral("missing.swf"));
    player.setPlaying(true);
    EXPECT_TRUE(player.animationTimer().isActive());
    EXPECT_EQ(player.animationTimer().interval(), 40);
    player.advanceAnimation();  // what the timer does
    EXPECT_EQ(player.animationFrame(), 1);
    player.setPlaying(false);
    EXPECT_FALSE(player.animationTimer().isActive());
}

TEST(MoviePlayer, ReportsTakingTheFocusOnAClick)
{
    QWidget window;
    window.resize(200, 200);
    auto* player = new MoviePlayer(&window);
    player->setGeometry(0, 0, 200, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(player, &MoviePlayer::gotFocus);
    QTest::mouseClick(player, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace n7v

#include "core/common/datatree.h"

#include <QDir>
#include <QTemporaryDir>

namespace n7v {
namespace {

TEST(MoviePlayer, AnAnimatedPictureFilePlaysItself)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(createMissingDataTree().ok());
    MoviePlayer player;
    player.setMovie(QDir::currentPath() + QStringLiteral("\\data\\data\\title.gif"));
    EXPECT_TRUE(player.playsFile());
    player.setPlaying(true);
    EXPECT_TRUE(player.isPlaying());
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace n7v
