// Record and data files that a damaged disk, a foreign tool or a hand edit can
// leave: each gives a clear message, and nothing crashes, freezes or grows
// without bound.
#include "gamefixture.h"

#include "core/common/fileops.h"
#include "core/common/settings.h"
#include "core/game/datatree.h"
#include "core/game/recordset.h"
#include "core/records/resultrecords.h"
#include "core/records/resultscreentext.h"
#include "shared/entriesbelow.h"

#include <functional>
#include <sys/stat.h>

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;

QString recordsmessage() { return readrecordset(tango, 104).message; }

QString totals(const QString& games, const QString& hits = u"0"_s)
{
    writetext(tango + u"allkeiken.ini"_s, games + u"\r\n"_s + hits + u"\r\n0\r\n0\r\n0\r\n"_s);
    return recordsmessage();
}

class BadInputs;

struct BadInput {
    const char* name;
    std::function<QString(BadInputs&)> outcome;  // the message the window shows
    QString expected;  // a part of that message
};

class BadInputs : public GameFixture, public ::testing::WithParamInterface<BadInput> {
public:
    QString filetext(const QString& name) const { return file(name); }
    // The game window opening on the mode again.
    QString reopen()
    {
        openmode(tango, 104);
        return state_.recordsmessage;
    }
    // The game window opening on the mode again, then a game played there: what the
    // window said before play, once the game has saved nothing and shown it again.
    QString playrefused()
    {
        const QString before = reopen();
        const auto records = fixtures::entriesbelow(u"data"_s);
        const FinishResult played = play({});
        EXPECT_EQ(played.outcome, FinishResult::notsaved);
        EXPECT_EQ(played.message, before);
        EXPECT_EQ(state_.fuseiflag, 0) << "damage is no edit";
        EXPECT_EQ(fixtures::entriesbelow(u"data"_s), records);
        return before;
    }
};

// Puts a link holding `target` where the file `name` of the mode stands.
void linkinplace(const QString& target, const QString& name)
{
    QFile::remove(tango + name);
    ASSERT_TRUE(QFile::link(target, tango + name));
}

// The game window on the mode once that link is in place, and a game played there.
std::function<QString(BadInputs&)> playedwithlink(const QString& target, const QString& name)
{
    return [=](BadInputs& f) {
        linkinplace(target, name);
        return f.playrefused();
    };
}

// A reader that waited on a FIFO or read a device for ever would never give its
// message: the test would run into its time limit.
TEST_P(BadInputs, GiveTheirMessageWithoutWaiting)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const QString message = GetParam().outcome(*this);
    EXPECT_TRUE(message.contains(GetParam().expected)) << message.toStdString();
}

// The window's record message for a file named in it.
QString damaged(const char* file) { return u"記録ファイル「%1」が読めないか壊れています"_s.arg(QLatin1String(file)); }

const BadInput badInputs[] = {
    {"GameCountFarBeyondTheRankingFiles", [](BadInputs&) { return totals(u"100000000000"_s); },
        damaged("allsegettime.dat")},
    {"GameCountBeyondFifteenDigits", [](BadInputs&) { return totals(u"1000000000000000"_s); },
        damaged("allkeiken.ini")},
    {"TotalBeyondSixtyFourBits", [](BadInputs&) { return totals(u"1"_s, u"1e30"_s); }, damaged("allkeiken.ini")},
    {"NegativeTotalBeyondSixtyFourBits", [](BadInputs&) { return totals(u"1"_s, u"-99999999999999999999"_s); },
        damaged("allkeiken.ini")},
    {"ScoreBeyondSixtyFourBitsInTheRanking",
        [](BadInputs&) {
            writetext(tango + u"score.dat"_s, u"1e300\r\n"_s);
            return recordsmessage();
        },
        damaged("score.dat")},
    {"ScoreOfTheLastGameFarBeyondItsIntervalFile",
        [](BadInputs& f) {
            QStringList lines = f.filetext(u"temp.dat"_s).split(u"\r\n"_s);
            lines[2] = u"30000000"_s;
            writetext(tango + u"temp.dat"_s, lines.join(u"\r\n"_s));
            return damagedfilesmessage(readresultrecords(tango).damagedFiles);
        },
        u"seimituhitkanbyou.dat"_s},
    {"HistoryCountFarBeyondTheFile", [](BadInputs&) { return readrireki(tango, 1'000'000'000'000'000).message; },
        damaged("allrireki.dat")},
    {"MissingHistory",
        [](BadInputs& f) {
            QFile::remove(tango + u"allrireki.dat"_s);
            return f.reopen();
        },
        damaged("allrireki.dat")},
    {"HistoryWithoutItsEmptyFirstLine",
        [](BadInputs& f) {
            writetext(tango + u"allrireki.dat"_s, f.filetext(u"allrireki.dat"_s).mid(2));
            return f.reopen();
        },
        damaged("allrireki.dat")},
    {"DiskFull",
        [](BadInputs&) {
            // Every record write goes through writedurably; /dev/full is a disk that is always full.
            QString error;
            EXPECT_FALSE(writedurably(u"/dev/full"_s, "a record", &error));
            return recordwritefailedmessage(error);
        },
        u"（/dev/full: ディスクの空き容量が足りません）"_s},
    {"DataFolderThatCannotBeMade",
        [](BadInputs&) {
            QDir().mkpath(u"blocked"_s);
            QDir::setCurrent(u"blocked"_s);
            writetext(u"data"_s, u"a file where the folder belongs"_s);
            const QString summary = createmissingdatatree().summary();
            QDir::setCurrent(u".."_s);
            return summary.count(u'\n') == 2 ? summary : u"not three lines: "_s + summary;
        },
        u"data/setting/: 途中の名前がフォルダではありません\nほかに"_s},
    {"StatusnumberThatIsADanglingLink", playedwithlink(u"nowhere.dat"_s, u"statusnumber.dat"_s),
        damaged("statusnumber.dat")},
    {"StatusnumberInALoopOfLinks", playedwithlink(u"statusnumber.dat"_s, u"statusnumber.dat"_s),
        damaged("statusnumber.dat")},
    // Empty by its size, and endless when read.
    {"TotalsLinkedToAKernelFile", playedwithlink(u"/proc/self/pagemap"_s, u"allkeiken.ini"_s),
        damaged("allkeiken.ini")},
    {"PictureThatIsAFifo",
        [](BadInputs&) {
            mkfifo("pipe.bmp", 0600);
            return notregularfile(u"pipe.bmp"_s);
        },
        u"普通のファイルではありません"_s},
    {"MusicThatIsADevice", [](BadInputs&) { return notregularfile(u"/dev/zero"_s); },
        u"普通のファイルではありません"_s},
    {"MusicThatIsAFolder", [](BadInputs&) { return notregularfile(u"data"_s); }, u"フォルダです"_s},
    {"SettingsNumberBeyondSixtyFourBits",
        [](BadInputs&) {
            QDir().mkpath(u"data/setting"_s);
            writetext(u"data/setting/windowsiti.ini"_s, u"1e999\r\n-1e400\r\n99999999999999999999999\r\n"_s);
            const WindowsitiSettings read = readwindowsiti();
            return u"read %1"_s.arg(read.viewenglishscroll);
        },
        u"read "_s},
};

INSTANTIATE_TEST_SUITE_P(Rows, BadInputs, ::testing::ValuesIn(badInputs),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v::testing_game
