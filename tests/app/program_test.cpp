// The built program, started as a player starts it, plays its tunes: a custom-word
// game with its music to the result screen and the ending with its tune. The
// program's library loading is only as good as its links, which no test binary
// that links the players itself can see; so these start the real program, steered
// by the play driver loaded into it.
#include "app/programrun.h"
#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "core/game/datatree.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "core/records/resultrecords.h"
#include "shared/rankedfolder.h"
#include "shared/savedgames.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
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
using testing::PlayFolder;
using testing::ProgramRun;
using testing::rundriven;
using testing::runLimitMs;

void writefile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A fifth of a second of silence: 16-bit mono PCM at 8000 Hz.
QByteArray silentwav()
{
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    const QByteArray samples(3200, '\0');
    return "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000)
        + le16(2) + le16(16) + "data" + le32(samples.size()) + samples;
}

// The custom-word mode unlocked, a word of two kana, a game of two kana, one
// second of countdown, and the music on with a tune.
void customgame(const QString& tune = {})
{
    PasswordEntries entered;
    entered.passentry[7] = password(7);
    ASSERT_TRUE(writepasswordini(entered));
    ASSERT_TRUE(writetimesetting({1}));
    writefile(u"data/data/ai.txt"_s, u"あい\r\nあい\r\n"_s.toUtf8());
    JisakuSettings jisaku;
    jisaku.jisakuword = u"data/data/ai.txt"_s;
    jisaku.jisakumojisuu = value(2);
    jisaku.jisakumusicsaisei = tune.isEmpty() ? 0 : 1;
    jisaku.jisakumusic = tune;
    ASSERT_TRUE(writejisakusetting(jisaku));
}

// The speeds that open the ending on the password screen.
void endingopen()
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

void PrintTo(const Play& play, std::ostream* os) { *os << play.name; }

class BuiltProgram : public PlayFolder, public ::testing::WithParamInterface<Play> { };

TEST_P(BuiltProgram, PlaysItsTuneAndKeepsRunning)
{
    GetParam().prepare();
    if (HasFatalFailure()) return;
    const ProgramRun run
        = rundriven(QStringLiteral(N7V_PROGRAM), {}, {{u"N7V_DRIVE"_s, QString::fromLatin1(GetParam().drive)}});
    const QStringList expected = GetParam().stages + QStringList{u"media library loaded"_s, u"still running"_s};
    EXPECT_EQ(run.reported, expected) << run.errors.toStdString();
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
}

const QStringList customGameStages = {u"custom-word mode"_s, u"start"_s, u"result screen"_s};

INSTANTIATE_TEST_SUITE_P(Tunes, BuiltProgram,
    ::testing::Values(Play{"CustomGameWithWavTune", "customgame",
                          [] {
                              writefile(u"data/data/tune.wav"_s, silentwav());
                              customgame(u"data/data/tune.wav"_s);
                          },
                          customGameStages},
        Play{"CustomGameWithMidiTune", "customgame", [] { customgame(dataFilePath::endingTune); }, customGameStages},
        Play{"EndingWithItsTune", "ending", endingopen, {u"password screen"_s, u"ending"_s, u"credits scroll"_s}}),
    [](const ::testing::TestParamInfo<Play>& info) { return std::string(info.param.name); });

// A first start in an empty folder: the program puts the whole data tree in place
// (behind the title's intro) before its title window opens a settings
// window, which then saves into it; a later start has nothing left to create.
class FreshStart : public testing::InTemporaryDirectory { };

TEST_F(FreshStart, PutsTheWholeDataTreeInPlaceBeforeTheTitleTakesAPress)
{
    const ProgramRun run = rundriven(QStringLiteral(N7V_PROGRAM), {},
        {{u"N7V_DRIVE"_s, u"save"_s}, {u"N7V_DRIVE_OPEN"_s, u"cmdtimesetting"_s},
            {u"N7V_DRIVE_SAVE"_s, u"決定(&O)"_s}});
    ASSERT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_EQ(run.reported.mid(0, 3), (QStringList{u"window opened"_s, u"save pressed"_s, u"window closed"_s}));
    const DataTreeReport again = createmissingdatatree();
    EXPECT_TRUE(again.ok()) << again.summary().toStdString();
    EXPECT_EQ(again.created, QStringList());
}

// The custom-word mode holding a large set of ranked games with their copies, each
// slower than any game a run plays: a game played takes rank 1, and every copy of
// the set moves one rank down behind it.
class RankedCustomGames : public PlayFolder {
protected:
    static constexpr qint64 games = 2000;
    const QString folder = u"data/jisaku/"_s;

    // Each game of the set took over an hour for its 30 kana, slower than the two
    // kana of the game played in the longest a run may last (runLimitMs): that game
    // takes rank 1 however busy the machine that drives it.
    static SeisekiRow slowerthananyrun(qint64 rank)
    {
        SeisekiRow row = fixtures::RankedFolder::row(rank);
        row.segettime += 3600;
        return row;
    }

    // The ranked games with their copies.
    void SetUp() override
    {
        PlayFolder::SetUp();
        customgame();
        set.folder = folder;
        set.foldernumber = makefoldernumber(folder).toInt();
        set.games = games;
        set.rowof = slowerthananyrun;
        set.withCopies = false;
        set.write();
        for (qint64 r = 1; r <= games; ++r) {
            const QList<double> s = fixtures::RankedFolder::intervals(r);
            writefile(seimituhitkanbyoucopy(folder, r), intervalbytes(s, seimitunumberof(s, set.foldernumber)));
            writefile(dakenkeycopy(folder, r), dakenkeybytes(fixtures::RankedFolder::dakenkeylines(r)));
        }
    }

    // As the next start does, what the run left is carried out; then the set holds
    // `played` new games on top, each with its copies, and every game of the set
    // stands that many ranks lower with its own.
    void expectnextstartholds(qint64 played) const
    {
        ASSERT_TRUE(recoverrecords(folder));
        EXPECT_EQ(QDir(folder).entryList({u"records.*"_s, u"*.writing"_s, u"*.next"_s}), QStringList());
        const RecordSet after = readrecordset(folder, set.foldernumber);
        ASSERT_FALSE(after.damaged) << after.message.toStdString();
        EXPECT_FALSE(after.fuseiflag);
        ASSERT_EQ(after.records.keiken.keikenkaisuu, games + played);
        for (qint64 r = 1; r <= played; ++r) {
            EXPECT_TRUE(intervalfiletrusted(
                readintervalfile(seimituhitkanbyoucopy(folder, r), after.records.rows.at(r - 1).score),
                set.foldernumber))
                << "rank " << r;
        }
        for (qint64 r = 1; r <= games; ++r) {
            const IntervalFile copy
                = readintervalfile(seimituhitkanbyoucopy(folder, r + played), fixtures::RankedFolder::row(r).score);
            ASSERT_TRUE(intervalfiletrusted(copy, set.foldernumber)) << "rank " << r + played;
            QFile typed(dakenkeycopy(folder, r + played));
            ASSERT_TRUE(typed.open(QIODevice::ReadOnly)) << "rank " << r + played;
            ASSERT_EQ(typed.readAll(), dakenkeybytes(fixtures::RankedFolder::dakenkeylines(r)))
                << "rank " << r + played;
        }
        EXPECT_TRUE(QFile::exists(seimituhitkanbyoucopy(folder, games + played + 1)));
        EXPECT_TRUE(QFile::exists(dakenkeycopy(folder, games + played + 1)));
    }

    fixtures::RankedFolder set;
};

// A second game finished while the copies are renumbered behind the first, on a
// disk so slow that the renumbering outlasts the end the system asks for: the
// program ends by itself, promptly, with the second game's save queued behind the
// renumbering rather than lost, and the next start holds both games.
TEST_F(RankedCustomGames, ASecondGameWaitingOnTheRenumberingIsSavedByTheNextStart)
{
    const ProgramRun run = rundriven(QStringLiteral(N7V_PROGRAM), {},
        {{u"N7V_DRIVE"_s, u"twocustomgames"_s}, {u"N7V_DRIVE_SIGNAL"_s, QString::number(SIGTERM)},
            {u"N7V_DRIVE_SLOW_RENAMES"_s, u"20"_s}});
    ASSERT_TRUE(run.reported.contains(u"signal sent"_s)) << run.reported.join(u" | ").toStdString();
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(folder + u"records.queued"_s));
    expectnextstartholds(2);
}

// The system ends the program (a logout, a shutdown, `kill`, Ctrl+C, a closed
// terminal) while the per-rank copies of a large set are renumbered behind a game
// that took rank 1: the program ends by itself, the renumbering finished in the few
// seconds it is given or left with its journal to the next start, and once that
// start has carried it out the mode folder is whole.
class EndedBySignal : public RankedCustomGames, public ::testing::WithParamInterface<int> { };

TEST_P(EndedBySignal, EndsByItselfAndTheNextStartFindsTheFolderWhole)
{
    const ProgramRun run = rundriven(QStringLiteral(N7V_PROGRAM), {},
        {{u"N7V_DRIVE"_s, u"customgame"_s}, {u"N7V_DRIVE_SIGNAL"_s, QString::number(GetParam())}});
    ASSERT_TRUE(run.reported.contains(u"signal sent"_s)) << run.reported.join(u" | ").toStdString();
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    ASSERT_EQ(readresultrecords(folder).game.rank, 1);
    expectnextstartholds(1);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
    [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// A full disk under the real program: data/setting/ is a small file system of
// its own, filled to the last byte, in a mount namespace of the test (where the
// system allows one). Each window that saves a settings file stays open on OK
// with the reason, and the file keeps its bytes.
struct FullDiskSave {
    const char* name;
    const char* titleButton;
    const char* saveButton;
    const char* file;
};

void PrintTo(const FullDiskSave& save, std::ostream* os) { *os << save.name; }

bool mountnamespacesallowed()
{
    QProcess probe;
    probe.start(u"unshare"_s, {u"--user"_s, u"--map-root-user"_s, u"--mount"_s, u"true"_s});
    return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

class FullDisk : public PlayFolder, public ::testing::WithParamInterface<FullDiskSave> {
protected:
    void SetUp() override
    {
        if (!mountnamespacesallowed()) GTEST_SKIP() << "this system allows no mount namespace to a user";
        PlayFolder::SetUp();
        PasswordEntries entered;
        entered.passentry[1] = password(1);
        ASSERT_TRUE(writepasswordini(entered));
    }
};

TEST_P(FullDisk, KeepsTheWindowOpenSaysTheDiskIsFullAndKeepsTheFile)
{
    const FullDiskSave& c = GetParam();
    const QString file = u"data/setting/"_s + QLatin1String(c.file);
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    // The settings move onto the small file system, which a filler then fills;
    // the program runs there, and the file is shown once it has ended.
    const QString script = uR"(set -e
cp -a data/setting setting.kept
mount -t tmpfs -o size=256k tmpfs data/setting
cp -a setting.kept/. data/setting/
cat /dev/zero > data/setting/filler 2>/dev/null || true
status=0
"$1" || status=$?
base64 -w0 "data/setting/$2"
exit $status)"_s;
    const ProgramRun run = rundriven(u"unshare"_s,
        {u"--user"_s, u"--map-root-user"_s, u"--mount"_s, u"sh"_s, u"-c"_s, script, u"sh"_s,
            QStringLiteral(N7V_PROGRAM), QLatin1String(c.file)},
        {{u"N7V_DRIVE"_s, u"save"_s}, {u"N7V_DRIVE_OPEN"_s, QString::fromLatin1(c.titleButton)},
            {u"N7V_DRIVE_SAVE"_s, QString::fromUtf8(c.saveButton)}});
    const QStringList& reported = run.reported;
    ASSERT_TRUE(run.ended) << run.errors.toStdString();
    ASSERT_GE(reported.size(), 6) << reported.join(u" | ").toStdString();
    EXPECT_EQ(reported.mid(0, 3), (QStringList{u"window opened"_s, u"save pressed"_s, u"window open"_s}));
    EXPECT_TRUE(reported.at(3).contains(u"ディスクの空き容量が足りません"_s)) << reported.at(3).toStdString();
    EXPECT_TRUE(reported.at(3).contains(file)) << reported.at(3).toStdString();
    EXPECT_EQ(QByteArray::fromBase64(reported.last().toLatin1()), bytes);
}

INSTANTIATE_TEST_SUITE_P(Windows, FullDisk,
    ::testing::Values(FullDiskSave{"Keysetting", "cmdkeysetting", "決定(&O)", "keyview.ini"},
        FullDiskSave{"Windowsiti", "cmdwindowitisetting", "決定(&O)", "windowsiti.ini"},
        FullDiskSave{"Haikei", "cmdhaikeisetting", "決定(&O)", "haikei.ini"},
        FullDiskSave{"Keygaido", "cmdkeygaido", "決定(&O)", "keyhairetu.ini"},
        FullDiskSave{"Jisakusetting", "cmdjisakusetting", "決定(&O)", "jisakusetting.ini"},
        FullDiskSave{"Timesetting", "cmdtimesetting", "決定(&O)", "timesetting.ini"},
        FullDiskSave{"Nyuuryokusetting", "cmdnyuuryokusetting", "決定(&O)", "romakana.ini"},
        FullDiskSave{"Mini", "cmdmini", "決定(&O)", "mini.ini"},
        FullDiskSave{"PasswordReset", "cmdpasssetting", "出現項目初期化(&D)", "password.ini"}),
    [](const ::testing::TestParamInfo<FullDiskSave>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v
