#include "platform/audiofileplayer.h"
#include "platform/mediabackend.h"
#include "platform/mediacommands.h"
#include "platform/midifileplayer.h"
#include "platform/scriptedplayer.h"
#include "platform/synthesizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// A soundfont of one preset whose sample is a loud square wave, followed by
// silence that takes its sample data past a megabyte, so that the synthesizer reads
// it in pieces: read all into one place, the silence of the last piece covers the wave.
QByteArray squarewavesoundfont()
{
    const auto le16 = [](quint16 v) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    const auto le32 = [](quint32 v) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    const auto chunk = [&le32](const char* id, const QByteArray& data) { return id + le32(data.size()) + data; };
    const auto name = [](const char* text) { return QByteArray(text).leftJustified(20, '\0'); };
    const auto pair = [&le16](quint16 first, quint16 second) { return le16(first) + le16(second); };
    constexpr quint32 waveLength = 4410;  // a tenth of a second
    constexpr quint32 sampleCount = 3 << 18;  // 1.5 MB of 16-bit samples
    QByteArray samples(sampleCount * 2, '\0');
    for (quint32 i = 0; i < waveLength; ++i)
        qToLittleEndian<qint16>(i / 50 % 2 ? 20000 : -20000, samples.data() + 2 * i);
    const QByteArray presets = name("wave") + pair(0, 0) + le16(0) + QByteArray(12, '\0') + name("EOP") + pair(0, 0)
        + le16(1) + QByteArray(12, '\0');
    // Its start and end, a loop it does not play, its rate, its key (middle C), mono.
    const QByteArray sampleHeaders = name("wave") + le32(0) + le32(waveLength) + le32(8) + le32(waveLength - 8)
        + le32(44100) + QByteArray("\x3C\0", 2) + pair(0, 1) + name("EOS") + QByteArray(26, '\0');
    const QByteArray info = "INFO" + chunk("ifil", pair(2, 1)) + chunk("INAM", QByteArray("wave\0\0", 6));
    const QByteArray data = "pdta" + chunk("phdr", presets) + chunk("pbag", pair(0, 0) + pair(1, 0))
        + chunk("pmod", QByteArray(10, '\0')) + chunk("pgen", pair(41, 0) + pair(0, 0))  // instrument 0
        + chunk("inst", name("wave") + le16(0) + name("EOI") + le16(1)) + chunk("ibag", pair(0, 0) + pair(1, 0))
        + chunk("imod", QByteArray(10, '\0')) + chunk("igen", pair(53, 0) + pair(0, 0))  // sample 0
        + chunk("shdr", sampleHeaders);
    return chunk(
        "RIFF", "sfbk" + chunk("LIST", info) + chunk("LIST", "sdta" + chunk("smpl", samples)) + chunk("LIST", data));
}

bool writefile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// How loud the first frames of a key played on the synthesizer are at their loudest.
float loudestnote(fluid_synth_t* synth)
{
    fluid_synth_noteon(synth, 0, 60, 127);
    std::vector<float> left(4096);
    std::vector<float> right(left.size());
    fluid_synth_write_float(synth, int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    float loudest = 0;
    for (const float frame : left) loudest = std::max(loudest, std::abs(frame));
    return loudest;
}

// The soundfont arrives whole through the synthesizer's own reading, as the program
// loads it. The synthesizer is loaded only where there is an audio device: ALSA's null
// device stands in for the sound card a test machine may lack.
TEST(MediaPlayers, ASoundFontReadInPiecesPlaysItsSamples)
{
    QTemporaryDir dir;
    const QString soundFont = dir.filePath("wave.sf2");
    const QString nullDevice = dir.filePath("alsa.conf");
    ASSERT_TRUE(writefile(soundFont, squarewavesoundfont()));
    ASSERT_TRUE(writefile(nullDevice, "pcm.!default { type null }\n"));
    const QByteArray alsaConfig = qgetenv("ALSA_CONFIG_PATH");
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(nullDevice));
    const std::unique_ptr<Synthesizer> synthesizer = Synthesizer::load({soundFont}, {});
    alsaConfig.isNull() ? qunsetenv("ALSA_CONFIG_PATH") : qputenv("ALSA_CONFIG_PATH", alsaConfig);
    ASSERT_NE(synthesizer, nullptr);
    EXPECT_GT(loudestnote(synthesizer->synth()), 0.01f);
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
