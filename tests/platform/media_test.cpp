#include "platform/audiofileplayer.h"
#include "platform/mediabackend.h"
#include "platform/mediacommands.h"
#include "platform/midifileplayer.h"
#include "platform/scriptedplayer.h"
#include "platform/synthesizer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace n7v {
namespace {

class MediaCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { setappmediaplayers(&players); }
    void TearDown() override { setappmediaplayers(nullptr); }

    QStringList log;
    ScriptedPlayers players{&log};
    MediaCommands commands;
};

TEST_F(MediaCommandsTest, TheEndingTuneCommandsDriveOneDevice)
{
    EXPECT_EQ(commands.send("open data/data/gekkou.mid alias MIDIFILE"), MediaCommands::Ok);
    EXPECT_EQ(commands.send("play MIDIFILE notify"), MediaCommands::Ok);
    EXPECT_EQ(commands.send("Pause MIDIFILE"), MediaCommands::Ok);
    EXPECT_TRUE(commands.isopen("midifile"));
    EXPECT_EQ(commands.send("close MIDIFILE"), MediaCommands::Ok);
    EXPECT_FALSE(commands.isopen("MIDIFILE"));
    EXPECT_EQ(log, QStringList({"open data/data/gekkou.mid", "play", "pause", "close"}));
}

TEST_F(MediaCommandsTest, FileNamesMayHoldBlanksOrQuotes)
{
    commands.send("open my music/the tune.mid alias A");
    commands.send("open \"other tune.wav\" alias B");
    EXPECT_EQ(log, QStringList({"open my music/the tune.mid", "open other tune.wav"}));
}

TEST_F(MediaCommandsTest, CommandsThatCannotRunChangeNothing)
{
    EXPECT_EQ(commands.send("play MIDIFILE"), MediaCommands::UnknownDevice);
    EXPECT_EQ(commands.send("open gekkou.mid"), MediaCommands::BadSyntax);
    EXPECT_EQ(commands.send("record MIDIFILE"), MediaCommands::UnknownCommand);
    EXPECT_EQ(commands.send(""), MediaCommands::UnknownCommand);
    EXPECT_TRUE(log.isEmpty());
}

TEST(MediaPlayers, ChooseTheSynthesizerForMidiFilesOnly)
{
    EXPECT_TRUE(ismidifile("data/data/gekkou.mid"));
    EXPECT_TRUE(ismidifile("TUNE.MIDI"));
    EXPECT_FALSE(ismidifile("music.mp3"));
    EXPECT_FALSE(ismidifile(""));
}

TEST(MediaPlayers, TheBackEndLibraryPlaysOtherFilesThroughQtMultimedia)
{
    const std::unique_ptr<MediaBackend> backend = loadmediabackend(QCoreApplication::applicationDirPath(), false, {});
    ASSERT_NE(backend, nullptr);
    const std::unique_ptr<MediaPlayer> audio(backend->make());
    EXPECT_NE(dynamic_cast<AudioFilePlayer*>(audio.get()), nullptr);
}

// The synthesizer is loaded only by the thread the end of the program waits for:
// once a stop is requested its load gives up (or there was no device to load it for).
TEST(MediaPlayers, ASynthesizerLoadThatIsStoppedGivesNone)
{
    std::stop_source ending;
    ending.request_stop();
    EXPECT_EQ(loadmediabackend(QCoreApplication::applicationDirPath(), true, ending.get_token()), nullptr);
}

TEST(MediaPlayers, MissingFilesAndSoundFontsAreSilent)
{
    QTemporaryDir dir;
    AudioFilePlayer audio;
    audio.open(dir.filePath("missing.wav"));
    audio.play();
    EXPECT_FALSE(audio.isplaying());

    EXPECT_EQ(Synthesizer::load({dir.filePath("missing.sf2")}, {}), nullptr);
    MidiFilePlayer midi(nullptr);
    midi.open(dir.filePath("missing.mid"));
    midi.play();
    midi.pause();
    midi.stop();
    EXPECT_FALSE(midi.isplaying());

    MediaCommands commands;
    EXPECT_EQ(commands.send("open " + dir.filePath("missing.mid") + " alias MIDIFILE"), MediaCommands::Ok);
    EXPECT_EQ(commands.send("play MIDIFILE notify"), MediaCommands::Ok);
    EXPECT_EQ(commands.send("close MIDIFILE"), MediaCommands::Ok);
}

}  // namespace
}  // namespace n7v
