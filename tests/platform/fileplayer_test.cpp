// The program's players never make their caller wait for a back-end: what they are
// told meanwhile is done once it is ready, each kind loads once per run, and a load
// still running when the program ends is stopped.
#include "platform/fileplayer.h"
#include "platform/scriptedplayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

class FilePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"tune.mid", "other.mid", "tune.wav"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    // Waits until the back-end has come and made `count` players.
    bool made(int count) const
    {
        return QTest::qWaitFor([&] { return held.made == count; });
    }
    // What the players were told, with file names alone.
    QStringList told() const { return QStringList(held.log).replaceInStrings(folder.path() + u'/', QString()); }

    QTemporaryDir folder;
    HeldLoad held;
};

struct WhileLoading {
    const char* name;
    QStringList told;  // "open <file>", "play", "pause", "stop", "close"
    QStringList done;  // what the player of the back-end is told once it is ready
};

void PrintTo(const WhileLoading& row, std::ostream* os) { *os << row.name; }

class ToldWhileLoading : public FilePlayerTest, public ::testing::WithParamInterface<WhileLoading> { };

TEST_P(ToldWhileLoading, IsDoneOnceTheBackEndIsReady)
{
    FilePlayers players(held.load());
    const std::unique_ptr<MediaPlayer> player = players.make();
    const std::map<QString, std::function<void()>> commands
        = {{u"play"_s, [&] { player->play(); }}, {u"pause"_s, [&] { player->pause(); }},
            {u"stop"_s, [&] { player->stop(); }}, {u"close"_s, [&] { player->close(); }}};
    for (const QString& command : GetParam().told) {
        if (command.startsWith(u"open "_s))
            player->open(path(command.mid(5)));
        else
            commands.at(command)();
    }
    EXPECT_TRUE(held.log.isEmpty()) << "nothing plays before the back-end is there";
    held.release();
    ASSERT_TRUE(made(1));
    EXPECT_EQ(told(), GetParam().done);
}

INSTANTIATE_TEST_SUITE_P(Commands, ToldWhileLoading,
    ::testing::Values(
        WhileLoading{"OpenAndPlayPlays", {u"open tune.mid"_s, u"play"_s}, {u"open tune.mid"_s, u"play"_s}},
        WhileLoading{
            "PausedBeforeItStartsOnlyOpens", {u"open tune.mid"_s, u"play"_s, u"pause"_s}, {u"open tune.mid"_s}},
        WhileLoading{
            "StoppedBeforeItStartsOnlyOpens", {u"open tune.mid"_s, u"play"_s, u"stop"_s}, {u"open tune.mid"_s}},
        WhileLoading{"ClosedBeforeItStartsDoesNothing", {u"open tune.mid"_s, u"play"_s, u"close"_s}, {}},
        WhileLoading{"TheLastFileOpenedPlays", {u"open tune.mid"_s, u"play"_s, u"open other.mid"_s, u"play"_s},
            {u"open other.mid"_s, u"play"_s}},
        WhileLoading{"AFileOfTheOtherKindTakesOver", {u"open tune.mid"_s, u"play"_s, u"open tune.wav"_s, u"play"_s},
            {u"open tune.wav"_s, u"play"_s}}),
    [](const ::testing::TestParamInfo<WhileLoading>& info) { return std::string(info.param.name); });

TEST_F(FilePlayerTest, EachKindLoadsOnceAndThenPlaysAtOnce)
{
    FilePlayers players(held.load());
    const std::unique_ptr<MediaPlayer> first = players.make();
    const std::unique_ptr<MediaPlayer> second = players.make();
    first->open(path(u"tune.mid"_s));
    second->open(path(u"other.mid"_s));
    held.release();
    ASSERT_TRUE(made(2));
    held.log.clear();
    const std::unique_ptr<MediaPlayer> later = players.make();
    later->open(path(u"tune.mid"_s));
    later->play();
    EXPECT_EQ(told(), (QStringList{u"open tune.mid"_s, u"play"_s})) << "no wait once loaded";
    EXPECT_EQ(held.begun, 1);
}

TEST_F(FilePlayerTest, AFileThatIsNotThereLoadsNothing)
{
    {
        FilePlayers players([](bool, std::stop_token) -> std::unique_ptr<MediaBackend> {
            ADD_FAILURE() << "a back-end was loaded for a missing file";
            return nullptr;
        });
        const std::unique_ptr<MediaPlayer> player = players.make();
        player->open(path(u"missing.mid"_s));
        player->play();
        EXPECT_FALSE(player->isplaying());
    }  // any load begun has ended here
}

TEST_F(FilePlayerTest, AWaiterGoneBeforeTheBackEndComesIsNotCalled)
{
    MediaBackends backends(held.load());
    auto gone = std::make_unique<QObject>();
    QObject staying;
    bool goneCalled = false;
    MediaBackend* handed = nullptr;
    backends.whenready(true, gone.get(), [&](MediaBackend*) { goneCalled = true; });
    backends.whenready(true, &staying, [&](MediaBackend* backend) { handed = backend; });
    gone.reset();
    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed != nullptr; }));
    EXPECT_FALSE(goneCalled);
}

// The end of the program stops a load in progress and waits for it: a load that
// ignored the stop would keep this test from ending.
TEST_F(FilePlayerTest, StoppingEndsALoadInProgressAndHandsNothingOver)
{
    MediaBackends backends(held.load());
    QObject waiter;
    bool called = false;
    backends.whenready(true, &waiter, [&](MediaBackend*) { called = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.begun == 1; }));
    backends.stop();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    backends.whenready(false, &waiter, [&](MediaBackend*) { called = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(called) << "nothing loads once stopped";
    EXPECT_EQ(held.begun, 1);
}

}  // namespace
}  // namespace n7v
