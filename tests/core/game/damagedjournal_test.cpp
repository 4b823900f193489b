// A journal (or the tail of one) that a save did not write, left in a mode folder
// of thirty games: a start and the next save carry none of it out. The player gets
// the damaged-journal message as soon as the mode is opened, before a game is
// played; no file or folder of the data tree changes, the background removal
// comes to an end, and the records read whole once the journal is gone.
#include "gamefixture.h"

#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"
#include "shared/entriesbelow.h"
#include "shared/journaltext.h"

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;
constexpr qint64 games = 30;

QByteArray base64(const QByteArray& bytes) { return bytes.toBase64(); }

struct DamagedJournal {
    const char* name;
    const char* file;  // records.journal or records.tail
    QByteArray text;
};

void PrintTo(const DamagedJournal& journal, std::ostream* os) { *os << journal.name; }

// In the format before the checksum, which a save of an earlier version may have left.
QByteArray journal(const QByteArray& entries, int count) { return fixtures::journaltext(entries, count, 2); }

// With the checksum that closes the end line.
QByteArray checkedjournal(const QByteArray& entries, int count) { return fixtures::journaltext(entries, count, 3); }

const QByteArray shiftOfThirty = "shift\tdakenkeyrank/dakenkey\t1\t30\tdakenkeyrank%20dakenkey%201.dat.writing\n";

const QByteArray row = base64("999,1.5,\"x\",0,0,1,0,1,#2026-01-01 12:00:00#,1,\"1\"\r\n");

const DamagedJournal damagedJournals[] = {
    // Set-aside names other than "<rank folder>.deleted-<ms>-<n>".
    {"SetAsideAsTheModeFolderItself", "records.journal", journal("empty\tnosuchfolder\t.\n", 1)},
    {"SetAsideAsTheParentFolder", "records.journal", journal("empty\tdakenkeyrank/\t..\n", 1)},
    {"SetAsideAsTheLiveRankFolder", "records.journal", journal("empty\tnosuchfolder\tseimituhitkanbyourank\n", 1)},
    {"RankFolderSetAsideAsItself", "records.journal",
        journal("empty\tseimituhitkanbyourank/\tseimituhitkanbyourank\n", 1)},
    {"SetAsideWithANul", "records.journal", journal("empty\tnosuchfolder\t%00x\n", 1)},
    {"SetAsideWithAControlCharacter", "records.journal",
        journal("empty\tdakenkeyrank/\tdakenkeyrank.deleted-1-1%01\n", 1)},
    {"SetAsideWithAnEmptyName", "records.journal", journal("empty\tdakenkeyrank/\t\n", 1)},
    {"SetAsideDeeperInAPath", "records.journal",
        journal("empty\tdakenkeyrank/\tdakenkeyrank/dakenkeyrank.deleted-1-1\n", 1)},
    {"SetAsideOutsideTheModeFolder", "records.journal",
        journal("empty\tdakenkeyrank/\t../english/dakenkeyrank.deleted-1-1\n", 1)},
    {"SetAsideAtAnAbsolutePath", "records.journal", journal("empty\tdakenkeyrank/\t/tmp\n", 1)},
    {"SetAsideUnderTheOtherRankFolder", "records.journal",
        journal("empty\tdakenkeyrank/\tseimituhitkanbyourank.deleted-1-1\n", 1)},
    {"SetAsideWithoutItsNumbers", "records.journal", journal("empty\tdakenkeyrank/\tdakenkeyrank.deleted-\n", 1)},
    {"EmptyingAFolderThatIsNoRankFolder", "records.journal", journal("empty\tdata/\tdata.deleted-1-1\n", 1)},
    // Other entries naming what a save never writes.
    {"RewriteFromALiveRecordFile", "records.journal", journal("rewrite\tscore.dat\tallkeiken.ini\n", 1)},
    {"RewriteOntoTheParentFolder", "records.journal", journal("rewrite\tscore.dat.writing\t..\n", 1)},
    {"RewriteOntoARankFolder", "records.journal", journal("rewrite\tscore.dat.writing\tdakenkeyrank\n", 1)},
    {"AppendToAFileOutside", "records.journal", journal("append\t../english/score.dat\t0\t" + row + '\n', 1)},
    {"AppendCuttingTheHistoryBack", "records.journal", journal("append\tallrireki.dat\t2\t" + row + '\n', 1)},
    {"AppendBeyondTheHistory", "records.journal", journal("append\tallrireki.dat\t99999999\t" + row + '\n', 1)},
    {"AppendWithASignedSize", "records.journal", journal("append\tallrireki.dat\t-2\t" + row + '\n', 1)},
    {"AppendRowNotBase64", "records.journal", journal("append\tallrireki.dat\t152\t***\n", 1)},
    {"ShiftOfRanksFromZero", "records.journal",
        journal("shift\tdakenkeyrank/dakenkey\t0\t30\tdakenkeyrank%20dakenkey%201.dat.writing\n", 1)},
    {"ShiftOfNegativeRanks", "records.journal",
        journal("shift\tdakenkeyrank/dakenkey\t-5\t30\tdakenkeyrank%20dakenkey%201.dat.writing\n", 1)},
    {"ShiftBeyondAnyRanking", "records.journal",
        journal("shift\tdakenkeyrank/dakenkey\t1\t999999999999999999\tdakenkeyrank%20dakenkey%201.dat.writing\n", 1)},
    {"ShiftBackwards", "records.journal",
        journal("shift\tdakenkeyrank/dakenkey\t30\t1\tdakenkeyrank%20dakenkey%201.dat.writing\n", 1)},
    {"ShiftOfTheSameCopiesTwice", "records.journal",
        journal("shift\tdakenkeyrank/dakenkey\t1\t30\ta.writing\nshift\tdakenkeyrank/dakenkey\t1\t30\tb.writing\n", 2)},
    {"ShiftPlacingALiveFile", "records.journal", journal("shift\tdakenkeyrank/dakenkey\t1\t30\tscore.dat\n", 1)},
    {"TailShiftingOutsideItsFolder", "records.tail",
        journal("shift\t../english/dakenkeyrank/dakenkey\t1\t3\tdakenkeyrank%20dakenkey%201.dat.writing\n", 1)},
    {"TailSetAsideAsTheModeFolder", "records.tail", journal("empty\tnosuchfolder\t.\n", 1)},
    // What a fuzzer makes of a journal: cut, counted wrong, bytes changed, grown.
    {"CutInAnEntry", "records.journal", "n7v record journal 2\nempty\tdakenkeyrank/\tdake"},
    {"EndCountingTooMany", "records.journal", journal("empty\tdakenkeyrank/\tdakenkeyrank.deleted-1-1\n", 2)},
    {"UnknownEntry", "records.journal", journal("remove\tdakenkeyrank/\n", 1)},
    {"OtherVersion", "records.journal", "n7v record journal 5\nempty\tnosuchfolder\t.\nend\t1\n"},
    {"NumberWithABlank", "records.journal",
        journal("shift\tdakenkeyrank/dakenkey\t 1\t30\tdakenkeyrank%20dakenkey%201.dat.writing\n", 1)},
    {"ByteFlippedInAName", "records.journal", journal("empty\tdakenkeyrank/\tdakenkeyrank.deleted-1-1\xff\n", 1)},
    {"NothingButBinary", "records.journal", QByteArray("\x00\x01\xfe\xff\n\t\t\n", 8)},
    {"FarLargerThanASaveWrites", "records.journal",
        journal(QByteArray("rewrite\ta.writing\tscore.dat\n").repeated(60000), 60000)},
    // More than one save or one deletion writes.
    {"ThousandsOfHistoryRows", "records.journal",
        journal(("append\tallrireki.dat\t152\t" + row + '\n').repeated(5000), 5000)},
    {"TwoHistoryRows", "records.journal",
        journal("append\tallrireki.dat\t152\t" + row + "\nappend\tallrireki.dat\t152\t" + row + '\n', 2)},
    {"AppendToAFileButTheHistory", "records.journal", journal("append\tscore.dat\t4\t" + row + '\n', 1)},
    {"EntriesAfterTheEndLine", "records.journal",
        journal("rewrite\ttemp.dat.writing\ttemp.dat\n", 1) + "empty\tdakenkeyrank/\tdakenkeyrank.deleted-1-1\n"},
    {"SecondEndLine", "records.journal", journal("rewrite\ttemp.dat.writing\ttemp.dat\n", 1) + "end\t1\n"},
    {"SameFileRewrittenTwice", "records.journal",
        journal("rewrite\ttemp.dat.writing\ttemp.dat\nrewrite\ttemp.dat.writing\ttemp.dat\n", 2)},
    {"RewriteFromAnotherFilesTemporary", "records.journal", journal("rewrite\tscore.dat.writing\ttemp.dat\n", 1)},
    {"RewriteOfAFileNoSaveWrites", "records.journal", journal("rewrite\tnotes.txt.writing\tnotes.txt\n", 1)},
    {"RewriteOfTheJournalItself", "records.journal", journal("rewrite\trecords.tail.writing\trecords.tail\n", 1)},
    {"CopyWithALeadingZero", "records.journal",
        journal("rewrite\tdakenkeyrank%20dakenkey%20031.dat.writing\tdakenkeyrank/dakenkey 031.dat\n", 1)},
    {"SameFolderSetAsideTwice", "records.journal",
        journal("empty\tdakenkeyrank/\tdakenkeyrank.deleted-1-1\nempty\tdakenkeyrank/\tdakenkeyrank.deleted-1-2\n", 2)},
    {"ShiftOfAnotherStem", "records.journal",
        journal("shift\tdakenkeyrank/notes\t1\t30\tdakenkeyrank%20notes%201.dat.writing\n", 1)},
    {"ShiftPlacingAnotherRanksTemporary", "records.journal",
        journal("shift\tdakenkeyrank/dakenkey\t1\t30\tdakenkeyrank%20dakenkey%205.dat.writing\n", 1)},
    // Today's format, whose checksum finds what a flipped byte changed.
    {"RanksChangedUnderTheirChecksum", "records.journal",
        QByteArray(checkedjournal(shiftOfThirty, 1)).replace("\t1\t30\t", "\t1\t20\t")},
    {"ChecksumChanged", "records.journal",
        QByteArray(checkedjournal(shiftOfThirty, 1))
            .replace("\t1\t30\t", "\t1\t20\t")
            .replace("end\t1\t", "end\t1\t0")},
    {"ChecksumLeftOut", "records.journal", "n7v record journal 3\n" + shiftOfThirty + "end\t1\n"},
    {"TailRanksChangedUnderTheirChecksum", "records.tail",
        QByteArray(checkedjournal(shiftOfThirty, 1)).replace("\t1\t30\t", "\t2\t30\t")},
    {"EmptyTail", "records.tail", QByteArray()},
    // A change queued behind a renumbering as the program ended.
    {"QueuedRanksChangedUnderTheirChecksum", "records.queued",
        QByteArray(checkedjournal(shiftOfThirty, 1)).replace("\t1\t30\t", "\t1\t20\t")},
};

class DamagedJournals : public GameFixture, public ::testing::WithParamInterface<DamagedJournal> {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        openrankedset(games);
        writebytes(tango + u"allrireki.dat"_s, "\r\n" + QByteArray("row\r\n").repeated(games));  // 152 bytes
    }
};

TEST_P(DamagedJournals, AreReportedAndChangeNothing)
{
    const DamagedJournal& damaged = GetParam();
    const QString path = tango + QLatin1String(damaged.file);
    writebytes(path, damaged.text);
    const auto before = fixtures::entriesbelow(u"data"_s);
    const QString message = u"記録の保存が途中で止まり、その記録「%1」も壊れています"_s.arg(path);

    // A start: what changes cut short left is cleared away behind the windows.
    RecordSweeper::instance().sweepleftovers({QDir(tango).absolutePath() + u'/'});
    RecordSweeper::instance().waitidle();
    const FinishResult saved = play({});
    EXPECT_EQ(saved.outcome, FinishResult::notsaved);
    EXPECT_TRUE(saved.message.contains(message)) << saved.message.toStdString();
    RecordSweeper::instance().waitidle();
    EXPECT_EQ(fixtures::entriesbelow(u"data"_s), before);

    // The game window opened again tells the player before a game is played, and
    // the ranking reads the same.
    openmode(tango, 104);
    EXPECT_TRUE(state_.recordsdamaged);
    EXPECT_TRUE(state_.recordsmessage.contains(message)) << state_.recordsmessage.toStdString();
    EXPECT_EQ(readrecordset(tango, 104).damagedfile, QLatin1String(damaged.file));
    EXPECT_EQ(fixtures::entriesbelow(u"data"_s), before);

    ASSERT_TRUE(QFile::remove(path));
    const RecordSet set = readrecordset(tango, 104);
    EXPECT_FALSE(set.damaged) << set.message.toStdString();
    EXPECT_FALSE(set.fuseiflag);
    EXPECT_EQ(set.records.rows.size(), games);
}

INSTANTIATE_TEST_SUITE_P(Journals, DamagedJournals, ::testing::ValuesIn(damagedJournals),
    [](const ::testing::TestParamInfo<DamagedJournal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v::testing_game
