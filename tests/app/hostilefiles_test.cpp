// The built program on a data folder that holds what a save never leaves there,
// put in place between two runs: it shows the ranking with the message of damaged
// records (or none where nothing is damaged), and when the system asks it to end
// (SIGTERM, as at a logout) it ends by itself, promptly, with the records byte for
// byte as they were and nothing outside data/ touched. A recovery that would take
// minutes is left to the next start, which finishes it.
#include "app/programrun.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "shared/entriesbelow.h"
#include "shared/journaltext.h"
#include "shared/rankedfolder.h"

#include <csignal>
#include <functional>

namespace n7v::testing {
namespace {

using namespace Qt::StringLiterals;

const QString tango = u"data/tango/"_s;
const QString outside = u"outside/"_s;  // the player's own files, beside data/

void writefile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// In the format an earlier version wrote, which the program still carries out.
QByteArray checkedjournal(const QByteArray& entries, int count) { return fixtures::journaltext(entries, count, 3); }

// An 8 MiB history of one row over and over and a journal of thirty thousand
// appends of that row after the history's empty first line, together under the
// journal's size limit: each append fits what the history holds after that line,
// so carrying them out would read the whole history once an append, and cut it
// back to one row each time.
void thousandsofrows()
{
    const QByteArray row = "row\r\n";
    writefile(tango + u"allrireki.dat"_s, "\r\n" + row.repeated(8 * 1024 * 1024 / row.size()));
    constexpr int rows = 30'000;
    writefile(tango + u"records.journal"_s,
        "n7v record journal 2\n" + ("append\tallrireki.dat\t2\t" + row.toBase64() + '\n').repeated(rows) + "end\t"
            + QByteArray::number(rows) + '\n');
}

void damagedtail()
{
    writefile(tango + u"records.tail"_s,
        checkedjournal("shift\tdakenkeyrank/dakenkey\t1\t30\tdakenkeyrank%20dakenkey%201.dat.writing\n", 1)
            .replace("\t1\t30\t", "\t1\t20\t"));
}

// A gigabyte of zero bytes, taking no room on the disk: no line end in it.
std::function<void()> gigabyteofzeros(const QString& path)
{
    return [path] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    };
}

void buildingfolderlinkedoutside()
{
    ASSERT_TRUE(QFile::link(QDir(outside).absolutePath(), u"data/scores.building"_s));
}

// A file of the kernel's, empty by its size and endless when read.
void totalslinkedtoakernelfile()
{
    QFile::remove(tango + u"allkeiken.ini"_s);
    ASSERT_TRUE(QFile::link(u"/proc/self/pagemap"_s, tango + u"allkeiken.ini"_s));
}

struct Hostile {
    const char* name;
    std::function<void()> plant;
    const char* message;  // in the ranking; "" for none
    const char* cleared = "";  // what the start clears away, the rest staying as it was
};

void PrintTo(const Hostile& hostile, std::ostream* os) { *os << hostile.name; }

class HostileDataFolder : public PlayFolder, public ::testing::WithParamInterface<Hostile> {
protected:
    void SetUp() override
    {
        PlayFolder::SetUp();
        fixtures::RankedFolder set;
        set.games = 30;
        set.write();
        ASSERT_TRUE(QDir().mkpath(outside + u"deeper"_s));
        writefile(outside + u"mine.txt"_s, "mine");
        writefile(outside + u"deeper/dakenkey 1.dat"_s, "mine too");
    }
};

TEST_P(HostileDataFolder, ShowsItsMessageEndsPromptlyAndChangesNothing)
{
    GetParam().plant();
    if (HasFatalFailure()) return;
    auto records = fixtures::entriesbelow(u"data"_s);
    const QString cleared = QString::fromUtf8(GetParam().cleared);
    if (!cleared.isEmpty()) {
        ASSERT_EQ(records.remove(cleared + u'/'), 1);
    }
    const auto mine = fixtures::entriesbelow(outside);

    const ProgramRun run = rundriven(QStringLiteral(N7V_PROGRAM), {},
        {{u"N7V_DRIVE"_s, u"ranking"_s}, {u"N7V_DRIVE_SIGNAL"_s, QString::number(SIGTERM)}});

    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    const QString message = u"ranking message: "_s;
    const auto shown = std::find_if(
        run.reported.begin(), run.reported.end(), [&](const QString& line) { return line.startsWith(message); });
    ASSERT_NE(shown, run.reported.end()) << run.reported.join(u" | ").toStdString();
    if (*GetParam().message)
        EXPECT_TRUE(shown->contains(QString::fromUtf8(GetParam().message))) << shown->toStdString();
    else
        EXPECT_EQ(*shown, message);
    EXPECT_TRUE(run.reported.contains(u"signal sent"_s));
    EXPECT_EQ(fixtures::entriesbelow(u"data"_s), records);
    EXPECT_EQ(fixtures::entriesbelow(outside), mine);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileDataFolder,
    ::testing::Values(Hostile{"JournalOfThousandsOfHistoryRows", thousandsofrows, "記録の保存が途中で止まり"},
        Hostile{"DamagedTail", damagedtail, "その記録「data/tango/records.tail」も壊れています"},
        Hostile{"RankingFileOfAGigabyteOfZeros", gigabyteofzeros(tango + u"score.dat"_s),
            "記録ファイル「score.dat」が読めないか壊れています"},
        Hostile{"SettingsFileOfAGigabyteOfZeros", gigabyteofzeros(u"data/setting/romakana.ini"_s), ""},
        Hostile{"BuildingFolderLinkedOutside", buildingfolderlinkedoutside, "", "data/scores.building"},
        Hostile{"TotalsLinkedToAKernelFile", totalslinkedtoakernelfile,
            "記録ファイル「allkeiken.ini」が読めないか壊れています"}),
    [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

// Left by a save cut short: the copies of a set of games still to move one rank
// down, on a disk so slow that each move takes a while. Asked to end as the
// start's sweeper moves the first of them, the program gives the renumbering a few
// seconds: one of two thousand copies, which would take minutes, it leaves to the
// next start and ends within seconds; one of ten it finishes before it ends.
// Either way, once done, every copy is in its place.
class SlowRenumbering : public PlayFolder {
protected:
    void plant(qint64 games)
    {
        set.games = games;
        set.write();
        writefile(tango + u"dakenkeyrank dakenkey 1.dat.writing"_s, "the new game's");
        writefile(tango + u"records.tail"_s,
            checkedjournal("shift\tdakenkeyrank/dakenkey\t1\t" + QByteArray::number(games)
                    + "\tdakenkeyrank%20dakenkey%201.dat.writing\n",
                1));
    }

    static ProgramRun endedwhilemoving(int millisecondsamove)
    {
        return rundriven(QStringLiteral(N7V_PROGRAM), {},
            {{u"N7V_DRIVE_SIGNAL"_s, QString::number(SIGTERM)},
                {u"N7V_DRIVE_SLOW_RENAMES"_s, QString::number(millisecondsamove)}});
    }

    void expecteverycopyinitsplace() const
    {
        EXPECT_EQ(QDir(tango).entryList({u"records.*"_s, u"*.writing"_s}), QStringList());
        EXPECT_EQ(bytesof(dakenkeycopy(tango, 1)), "the new game's");
        for (qint64 r = 1; r <= set.games; ++r)
            ASSERT_EQ(bytesof(dakenkeycopy(tango, r + 1)), dakenkeybytes(fixtures::RankedFolder::dakenkeylines(r)))
                << "rank " << r + 1;
    }

    fixtures::RankedFolder set;
};

TEST_F(SlowRenumbering, EndsWithinSecondsAndTheNextStartFinishesIt)
{
    plant(2000);
    const ProgramRun run = endedwhilemoving(100);
    ASSERT_TRUE(run.reported.contains(u"signal sent"_s)) << run.reported.join(u" | ").toStdString();
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(tango + u"records.tail"_s));

    ASSERT_TRUE(recoverrecords(tango));
    expecteverycopyinitsplace();
}

TEST_F(SlowRenumbering, FinishesWhatTheEndsFewSecondsCover)
{
    plant(10);
    const ProgramRun run = endedwhilemoving(50);
    ASSERT_TRUE(run.reported.contains(u"signal sent"_s)) << run.reported.join(u" | ").toStdString();
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    expecteverycopyinitsplace();
}

}  // namespace
}  // namespace n7v::testing
