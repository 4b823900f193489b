// The built program, started as a player starts it, plays its tunes: a custom-word
// game with its music to the result screen and the ending with its tune. The
// program's library loading is only as good as its links, which no test binary
// that links the players itself can see; so these start the real program, steered
// by the play driver loaded into it.
#include "core/common/datatree.h"
#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "shared/savedgames.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    *os << '[' << lines.join(u", ").toStdString() << ']';
}
QT_END_NAMESPACE

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A fifth of a second of silence: 16-bit mono PCM at 8000 Hz.
QByteArray silentWav()
{
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    const QByteArray samples(3200, '\0');
    return "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000)
        + le16(2) + le16(16) + "data" + le32(samples.size()) + samples;
}

// The custom-word mode unlocked, a word of two kana, a game of two kana, one
// second of countdown and the music on.
void customGameWithMusic(const QString& tune)
{
    PasswordEntries entered;
    entered.passentry[7] = password(7);
    ASSERT_TRUE(writePasswordIni(entered));
    ASSERT_TRUE(writeTimeSetting({1}));
    writeFile(u"data/data/ai.txt"_s, u"あい\r\nあい\r\n"_s.toUtf8());
    JisakuSettings jisaku;
    jisaku.jisakuword = u"data/data/ai.txt"_s;
    jisaku.jisakumojisuu = value(2);
    jisaku.jisakumusicsaisei = 1;
    jisaku.jisakumusic = tune;
    ASSERT_TRUE(writeJisakuSetting(jisaku));
}

// The speeds that open the ending on the password screen.
void endingOpen()
{
    fixtures::savespeed(u"data/tango/"_s, 250);
    fixtures::savespeed(u"data/random/"_s, 150);
    fixtures::savespeed(u"data/alphabet2/"_s, 120);
}

struct Play {
    const char* name;
    const char* drive;
    std::function<void()> prepare;
    QStringList stages;
};

class BuiltProgram : public ::testing::TestWithParam<Play> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        ASSERT_TRUE(createMissingDataTree().ok());
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QTemporaryDir dir_;
    QString previous_;
};

TEST_P(BuiltProgram, PlaysItsTuneAndKeepsRunning)
{
    GetParam().prepare();
    if (HasFatalFailure()) return;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(N7V_PLAYDRIVER));
    environment.insert(u"N7V_DRIVE"_s, QString::fromLatin1(GetParam().drive));
    // A sanitized build loads its runtime with the driver rather than first.
    environment.insert(u"ASAN_OPTIONS"_s, u"verify_asan_link_order=0"_s);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir_.path());
    program.start(QStringLiteral(N7V_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    // Guards against a hang only: a play takes a few seconds.
    const bool ended = program.waitForFinished(120'000);
    if (!ended) program.kill(), program.waitForFinished();
    const QStringList reported = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    const QStringList expected = GetParam().stages + QStringList{u"media library loaded"_s, u"still running"_s};
    EXPECT_EQ(reported, expected) << errors.right(2000).toStdString();
    EXPECT_TRUE(ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0)
        << "exit status " << program.exitCode() << ": " << errors.right(2000).toStdString();
}

const QStringList customGameStages = {u"custom-word mode"_s, u"start"_s, u"result screen"_s};

INSTANTIATE_TEST_SUITE_P(Tunes, BuiltProgram,
    ::testing::Values(Play{"CustomGameWithWavTune", "customgame",
                          [] {
                              writeFile(u"data/data/tune.wav"_s, silentWav());
                              customGameWithMusic(u"data/data/tune.wav"_s);
                          },
                          customGameStages},
        Play{"CustomGameWithMidiTune", "customgame", [] { customGameWithMusic(dataFilePath::endingTune); },
            customGameStages},
        Play{"EndingWithItsTune", "ending", endingOpen, {u"password screen"_s, u"ending"_s, u"credits scroll"_s}}),
    [](const ::testing::TestParamInfo<Play>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v
