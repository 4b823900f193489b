// Record files far larger than the game writes, or with a line far longer than any
// it writes, in a mode folder of thirty games; most are sparse files of zero bytes,
// which take no room on the disk. Each is named by its reader's damaged-file
// message, a game played on the set saves nothing, no file changes, and the reader
// stops early instead of reading the file through.
#include "gamefixture.h"

#include "core/common/recordfile.h"
#include "shared/hugefiles.h"
#include "shared/rankedfolder.h"

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;
constexpr qint64 games = 30;
constexpr qint64 megabyte = qint64(1) << 20;
constexpr qint64 gigabyte = qint64(1) << 30;

enum class Reader {
    game,  // the game window's opening, then a game played to its end
    history,  // the history window
    intervals,  // the ranked game's graph
};

struct HugeFile {
    const char* name;
    QString file;  // in the mode folder
    qint64 size;
    QByteArray start;  // what comes before the zero bytes
    Reader reader;
    qint64 readatmost;  // of its bytes
};

void PrintTo(const HugeFile& huge, std::ostream* os) { *os << huge.name; }

QByteArray bytesof(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writebytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

const QString intervalCopy = u"seimituhitkanbyourank/seimituhitkanbyou 3.dat"_s;

const HugeFile hugeFiles[] = {
    {"ScoreOfZeroBytes", u"score.dat"_s, 64 * megabyte, {}, Reader::game, megabyte},
    {"ScoreBeyondTheRankingLimit", u"score.dat"_s, rankingFileLimits.filebytes + 1, {}, Reader::game, megabyte},
    {"AllkeikenOfAGigabyte", u"allkeiken.ini"_s, gigabyte, {}, Reader::game, megabyte},
    {"AllkeikenJustOverItsLimit", u"allkeiken.ini"_s, smallFileLimits.filebytes + 1,
        "30\r\n1200\r\n2\r\n3725\r\n61\r\n", Reader::game, megabyte},
    {"StatusnumberOfAGigabyte", u"statusnumber.dat"_s, gigabyte, {}, Reader::game, megabyte},
    {"LastGameJustOverItsLimit", u"temp.dat"_s, smallFileLimits.filebytes + 1, {}, Reader::game, megabyte},
    {"LastGameIntervalsJustOverTheirLimit", u"seimituhitkanbyou.dat"_s, intervalFileLimits.filebytes + 1, {},
        Reader::game, megabyte},
    {"LastGameKeysJustOverTheirLimit", u"dakenkey.dat"_s, dakenkeyFileLimits.filebytes + 1, {}, Reader::game, megabyte},
    {"HistoryOfZeroBytes", u"allrireki.dat"_s, gigabyte, {}, Reader::game, megabyte},
    // Read whole once, as a history is, but not a second time by the general reader.
    {"HistoryOfZeroBytesAfterItsEmptyLine", u"allrireki.dat"_s, 64 * megabyte, "\r\n", Reader::history, 65 * megabyte},
    {"HistoryBeyondItsLimit", u"allrireki.dat"_s, historyFileLimits.filebytes + 1, "\r\n", Reader::history, megabyte},
    {"IntervalCopyOfZeroBytes", intervalCopy, 64 * megabyte, {}, Reader::intervals, 65 * megabyte},
    {"IntervalCopyBeyondItsLimit", intervalCopy, intervalFileLimits.filebytes + 1, {}, Reader::intervals, megabyte},
};

class HugeRecordFiles : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        fixtures::RankedFolder set;
        set.games = games;
        set.write();
        QFile history(tango + u"allrireki.dat"_s);
        ASSERT_TRUE(history.open(QIODevice::WriteOnly));
        history.write("\r\n");
    }
};

class HugeRecordFile : public HugeRecordFiles, public ::testing::WithParamInterface<HugeFile> {
protected:
    // What the reader says, once it has read the file.
    QString readwith(Reader reader)
    {
        switch (reader) {
        case Reader::game: {
            openmode(tango, 104);
            if (!state_.recordsdamaged) return u"read whole"_s;
            EXPECT_FALSE(state_.fuseiflag) << "damage is no edit";
            const FinishResult saved = play({});
            EXPECT_EQ(saved.outcome, FinishResult::notsaved);
            EXPECT_EQ(saved.message, state_.recordsmessage);
            return saved.message;
        }
        case Reader::history: {
            const Rireki history = readrireki(tango, games, {});
            return history.damaged ? history.message : u"read whole"_s;
        }
        case Reader::intervals: {
            const IntervalFile intervals = readintervalfile(tango + intervalCopy, 23);
            return intervals.damaged ? intervalCopy : u"read whole"_s;
        }
        }
        return {};
    }
};

TEST_P(HugeRecordFile, IsNamedAsDamagedAndChangesNothing)
{
    const HugeFile& huge = GetParam();
    fixtures::makehuge(tango + huge.file, huge.size, huge.start);
    const auto before = fixtures::fingerprint(u"data"_s);
    const qint64 read = fixtures::bytesread();

    const QString said = readwith(huge.reader);

    EXPECT_LT(fixtures::bytesread() - read, huge.readatmost);
    EXPECT_TRUE(said.contains(QFileInfo(huge.file).fileName())) << said.toStdString();
    if (huge.reader != Reader::intervals) {  // the graph names its damaged copies alone
        EXPECT_TRUE(said.startsWith(u"記録ファイル「%1」が読めないか壊れています。"_s.arg(huge.file)))
            << said.toStdString();
    }
    EXPECT_EQ(fixtures::fingerprint(u"data"_s), before);
}

INSTANTIATE_TEST_SUITE_P(Files, HugeRecordFile, ::testing::ValuesIn(hugeFiles),
    [](const ::testing::TestParamInfo<HugeFile>& info) { return std::string(info.param.name); });

// A reader of the first rows never looks at what comes after them: thirty rows
// before a gigabyte of zero bytes read as they did, in the game's own form and in
// another the general reader reads, and the status number over them still holds.
TEST_F(HugeRecordFiles, RowsBeforeAHugeTailStillRead)
{
    const QString scores = tango + u"score.dat"_s;
    QByteArray anotherform;  // "21.0": a whole number with a fraction, which only the general reader takes
    for (qint64 r = 1; r <= games; ++r)
        anotherform += QByteArray::number(fixtures::RankedFolder::row(r).score) + ".0\r\n";
    for (const QByteArray& rows : {bytesof(scores), anotherform}) {
        fixtures::makehuge(scores, gigabyte, rows);
        const qint64 read = fixtures::bytesread();
        openmode(tango, 104);
        EXPECT_LT(fixtures::bytesread() - read, megabyte);
        EXPECT_FALSE(state_.recordsdamaged) << state_.recordsmessage.toStdString();
        EXPECT_FALSE(state_.fuseiflag);
        ASSERT_EQ(state_.records.rows.size(), games);
        EXPECT_EQ(state_.records.rows.last().score, fixtures::RankedFolder::row(games).score);
    }
}

// The longest line a ranking file may hold, in the game's own form, reads; a byte
// more is damage, and so is a quoted text running over thousands of short lines,
// read by the general reader, which takes a quoted text over line ends.
TEST_F(HugeRecordFiles, ALevelOfTheLongestLineReadsAndALongerOneIsDamage)
{
    const QString levels = tango + u"alllevel.dat"_s;
    const QByteArray written = bytesof(levels);
    const QByteArray rows2on = written.sliced(written.indexOf('\n') + 1);
    const QByteArray longest(recordLineBytes - 2, 'x');
    writebytes(levels, '"' + longest + "\"\r\n" + rows2on);
    const RecordSet fits = readrecordset(tango, 104);
    EXPECT_FALSE(fits.damaged) << fits.message.toStdString();
    EXPECT_EQ(fits.records.rows.first().level, QString::fromLatin1(longest));

    for (const QByteArray& first : {"\"x" + longest + '"', '"' + QByteArray("ab\r\n").repeated(3000) + '"'}) {
        writebytes(levels, first + "\r\n" + rows2on);
        const RecordSet over = readrecordset(tango, 104);
        EXPECT_TRUE(over.damaged);
        EXPECT_EQ(over.damagedfile, u"alllevel.dat"_s);
    }
}

}  // namespace
}  // namespace n7v::testing_game
