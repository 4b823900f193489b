#include "platform/audiofileplayer.h"
#include "platform/mediabackend.h"
#include "platform/mediacommands.h"
#include "platform/midifileplayer.h"
#include "platform/scriptedplayer.h"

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

TEST(MediaPlayers, TheBackEndLibraryMakesThePlayerOfEachKind)
{
    const MediaBackendMaker make = mediabackendmaker();
    ASSERT_NE(make, nullptr);
    const std::unique_ptr<MediaPlayer> midi(make(true));
    const std::unique_ptr<MediaPlayer> audio(make(false));
    EXPECT_NE(dynamic_cast<MidiFilePlayer*>(midi.get()), nullptr);
    EXPECT_NE(dynamic_cast<AudioFilePlayer*>(audio.get()), nullptr);
}

TEST(MediaPlayers, MissingFilesAndSoundFontsAreSilent)
{
    QTemporaryDir dir;
    AudioFilePlayer audio;
    audio.open(dir.filePath("missing.wav"));
    audio.play();
    EXPECT_FALSE(audio.isplaying());

    MidiFilePlayer midi({dir.filePath("missing.sf2")});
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
