/*
 * Checks what finishing, aborting or failing to finish a game leaves in the mode's record files.
 * Each test starts from the fixture's reset mode at data/tango/ (folder number 104, clock at
 * 21:03:00) and plays through the fixture's play helper. It then compares whole files against
 * CRLF-terminated lines, or compares snapshots taken before and after to prove exactly which files
 * changed. Tampered, damaged, failed and stale saves are shown to leave the ranking untouched. The
 * EndOfGameFigures tests check the pure helpers for interval splitting, running means, accuracy
 * text and clock seconds.
 */
#include "gamefixture.h"

#include "core/game/resetstate.h"

#include "core/common/recordfile.h"
#include "core/game/checknumber.h"
#include "core/game/recordset.h"
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"

#include <limits>

namespace n7v::testing_game {
namespace {

// Every record file line ends in CR LF; an empty rank copy is this terminator alone.
const QString crlf = u"\r\n"_s;

// Join and then add one more CR LF, so the last line is terminated too; an empty list gives just
// crlf.
QString lines(const QStringList& items) { return items.join(crlf) + crlf; }

// Adds nothing to the fixture: each test begins on the freshly reset tango mode.
class FinishGame : public GameFixture { };

TEST_F(FinishGame, FirstGameOnAResetModeWritesEveryFile)
{
    // Play defaults give 57 hits, 43 misses, 57000 ms and every interval 1 s.
    const FinishResult result = play({});
    ASSERT_EQ(result.outcome, FinishResult::saved) << result.message.toStdString();
    const QString level = u"\" 26.  二段\""_s;  // 300 kana in 57 s: 315.8 per minute, spacing 12
    // The clock starts at 21:03:00 and startgame is followed by a 57000 ms advance, so the game
    // ends at 21:03:57.
    const QString now = u"#2026-01-15 21:03:57#"_s;
    EXPECT_EQ(file(u"allkeiken.ini"_s), lines({u"1"_s, u"57"_s, u"0"_s, u"57"_s, u"0"_s}));
    EXPECT_EQ(file(u"allsegettime.dat"_s), lines({u"57"_s}));
    EXPECT_EQ(file(u"score.dat"_s), lines({u"57"_s}));
    EXPECT_EQ(file(u"alllevel.dat"_s), lines({level}));
    EXPECT_EQ(file(u"allmiss.dat"_s), lines({u"43"_s}));
    EXPECT_EQ(file(u"allnow.dat"_s), lines({now}));
    // 57 hits against 43 misses: 57 / 100 = 57.00%.
    EXPECT_EQ(file(u"allseigoritu.dat"_s), lines({u"\"57.00%\""_s}));
    EXPECT_EQ(file(u"allhiraganahit.dat"_s), lines({u"300"_s}));
    // Every interval is 1 s, so the best and worst stretches are both 1.
    EXPECT_EQ(file(u"allhitkanbyoutop.dat"_s), lines({u"1"_s}));
    EXPECT_EQ(file(u"allhitkanbyoubottom.dat"_s), lines({u"1"_s}));
    // The last game alone, in one file; its second line is the new rank, which the slow game below
    // reads as 3.
    EXPECT_EQ(file(u"temp.dat"_s),
        lines({u"57"_s, u"1"_s, u"57"_s, level, u"300"_s, u"\"57.00%\""_s, u"43"_s, u"1"_s, u"1"_s}));

    // The status number is derived from the records and folder number 104; the file holds it
    // quoted, followed by the rank-1 number, and the state keeps the same value.
    const QString statusnumber = statusnumberof(state_.records, 104);
    EXPECT_EQ(file(u"statusnumber.dat"_s),
        lines({u"\""_s + statusnumber + u"\""_s, u"\""_s + rank1numberof(state_.records.rows, 104) + u"\""_s}));
    EXPECT_EQ(state_.statusnumber, statusnumber);

    RirekiRow row{1, 57, u" 26.  二段"_s, 1, 1, 57, 43, 300, {}, 1, {}};
    const QString rireki = rirekinumberof(row, 104);
    // The history file opens with an empty line, then one row per game ending in its own check
    // number.
    EXPECT_EQ(file(u"allrireki.dat"_s),
        crlf + lines({u"1,57,"_s + level + u",1,1,57,43,300,"_s + now + u",1,\""_s + rireki + u"\""_s}));

    // s(0) is 0, then one 1 s interval for each of the 57 hits, and last the quoted check number
    // over all 58 values.
    QStringList intervals{u"0"_s};
    for (int k = 1; k <= 57; ++k) intervals << u"1"_s;
    QList<double> s(58, 1.0);
    s[0] = 0;
    intervals << u"\""_s + seimitunumberof(s, 104) + u"\""_s;
    EXPECT_EQ(file(u"seimituhitkanbyou.dat"_s), lines(intervals));
    // keys: hits - shifthits + romaoffset = 56 characters (the whole line here);
    // kana: kanapos - 1 = 3; display: segmentpos = 2.
    EXPECT_EQ(file(u"dakenkey.dat"_s),
        lines({u"nihonnekosakura"_s, state_.text.kanastream.left(3), state_.text.displaystream.left(2)}));
    // Rank 1's copies equal the last game's files, and rank 2 already has an empty placeholder.
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 1.dat"_s), file(u"seimituhitkanbyou.dat"_s));
    EXPECT_EQ(file(u"dakenkeyrank/dakenkey 1.dat"_s), file(u"dakenkey.dat"_s));
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 2.dat"_s), crlf);
    EXPECT_EQ(file(u"dakenkeyrank/dakenkey 2.dat"_s), crlf);

    // What the window opening on the mode again reads back.
    const RecordSet set = readrecordset(u"data/tango/"_s, 104);
    EXPECT_FALSE(set.damaged);
    EXPECT_FALSE(set.fuseiflag);
    EXPECT_EQ(set.records, state_.records);
    const Rireki history = readrireki(u"data/tango/"_s, 1);
    ASSERT_EQ(history.rows.size(), 1);
    EXPECT_TRUE(rirekitrusted(history.rows.first(), 104));
    EXPECT_TRUE(intervalfiletrusted(readintervalfile(u"data/tango/seimituhitkanbyou.dat"_s, 57), 104));
}

// The first game ends at rank 1; each later game shifts the copies below the rank it takes.
TEST_F(FinishGame, LaterGameOfTheSameSpeedRanksAboveAndSlowerGameRanksLast)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const QString firstIntervals = file(u"seimituhitkanbyou.dat"_s);
    const QString firstTyped = file(u"dakenkey.dat"_s);

    Play same;
    same.hits = 60;
    same.miss = 0;
    // Also 57 s long, but with 60 hits and no misses it takes rank 1, and the first game's copies
    // move to rank 2.
    ASSERT_EQ(play(same).outcome, FinishResult::saved);
    EXPECT_EQ(state_.newrank, 1);
    EXPECT_EQ(file(u"score.dat"_s), lines({u"60"_s, u"57"_s}));
    EXPECT_EQ(file(u"allseigoritu.dat"_s), lines({u"\"100.00%\""_s, u"\"57.00%\""_s}));
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 2.dat"_s), firstIntervals);
    EXPECT_EQ(file(u"dakenkeyrank/dakenkey 2.dat"_s), firstTyped);
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 1.dat"_s), file(u"seimituhitkanbyou.dat"_s));
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 3.dat"_s), crlf);
    EXPECT_EQ(file(u"dakenkeyrank/dakenkey 3.dat"_s), crlf);

    const auto before = snapshot(u"data/tango/seimituhitkanbyourank"_s);
    Play slow;
    slow.hits = 30;
    slow.milliseconds = 120000;
    // 30 hits in 120 s ranks below both games, at rank 3.
    ASSERT_EQ(play(slow).outcome, FinishResult::saved);
    EXPECT_EQ(state_.newrank, 3);
    EXPECT_EQ(file(u"score.dat"_s), lines({u"60"_s, u"57"_s, u"30"_s}));
    // 147 = 57 + 60 + 30 hits, and 234 = 57 + 57 + 120 seconds.
    EXPECT_EQ(file(u"allkeiken.ini"_s), lines({u"3"_s, u"147"_s, u"0"_s, u"234"_s, u"0"_s}));
    EXPECT_EQ(file(u"temp.dat"_s).split(crlf).at(1), u"3"_s);
    const auto after = snapshot(u"data/tango/seimituhitkanbyourank"_s);
    // Only rank 3 (its new copy) and rank 4 (a fresh empty placeholder) are written; ranks 1 and 2
    // stay untouched.
    EXPECT_EQ(changedfiles(before, after),
        (QStringList{u"data/tango/seimituhitkanbyourank/seimituhitkanbyou 3.dat"_s,
            u"data/tango/seimituhitkanbyourank/seimituhitkanbyou 4.dat"_s}));
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 4.dat"_s), crlf);
    // One leading empty line plus three rows gives four terminators.
    EXPECT_EQ(file(u"allrireki.dat"_s).count(crlf), 4);
    const Rireki history = readrireki(u"data/tango/"_s, 3);
    ASSERT_EQ(history.rows.size(), 3);
    EXPECT_EQ(history.rows.at(1).rank, 1);
    EXPECT_EQ(history.rows.at(2).kaisuu, 3);
    for (const RirekiRow& row : history.rows) EXPECT_TRUE(rirekitrusted(row, 104));
    EXPECT_FALSE(readrecordset(u"data/tango/"_s, 104).fuseiflag);
    // The rows at both ends, read ahead for a long history's first page.
    RirekiEnds ends;
    const auto takeends = [&ends](const RirekiEnds& read) { ends = read; };
    // Asks for two rows from each end of a three-game history; the callback stores what was read.
    readrireki(u"data/tango/"_s, 3, {2, takeends});
    ASSERT_TRUE(ends.read);
    EXPECT_EQ(ends.oldest, history.rows.first(2));
    EXPECT_EQ(ends.newest, history.rows.last(2));
    readrireki(u"data/tango/"_s, 4, {2, takeends});
    EXPECT_FALSE(ends.read);  // the file holds fewer games
}

// After score.dat is edited by hand, the status number no longer matches, so the reopened mode
// counts as tampered.
TEST_F(FinishGame, TamperedSetWritesOnlyTheLastGameFilesAndGivesTheNotice)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    writetext(u"data/tango/score.dat"_s, lines({u"58"_s}));
    openmode(u"data/tango/"_s, 104);
    const auto before = snapshot(u"data"_s);
    Play tampered;
    tampered.hits = 58;
    tampered.romaline = u"tampered"_s;
    const FinishResult result = play(tampered);
    EXPECT_EQ(result.outcome, FinishResult::flagged);
    EXPECT_EQ(state_.fuseiflag, 1);
    // A flagged game writes only the last game's typed keys and intervals.
    EXPECT_EQ(changedfiles(before, snapshot(u"data"_s)),
        (QStringList{u"data/tango/dakenkey.dat"_s, u"data/tango/seimituhitkanbyou.dat"_s}));
    // (D) is 21:04:59: the first game ended at 21:03:57, 5 s passed, then this game took 57 s. (A)
    // is 0.000 because the clock (C, 57) and the millisecond time (B, 57.000) agree.
    EXPECT_EQ(result.message,
        u"不正な処理がされました。正常な処理でこの画面が出た方は以下の数値とお使いのＰＣ情報（OS,CPU,メモリetc)"
        u"をお知らせください。"
        u"　　(A)/0.000　　(B)/57.000　　(C)/ 57　　(D)/21:04:59　　(E)/1.00"_s);
}

TEST_F(FinishGame, ClocksMayDifferByOneSecondAndNoMore)
{
    Play oneSecond;
    oneSecond.timeOfDayShiftMs = 1000;  // clock 58 s against 57.000 s
    EXPECT_EQ(play(oneSecond).outcome, FinishResult::saved);
    // The time-of-day clock reads 57 + 1 = 58 s, which is within one second of 57.000, so the game
    // is saved.
    EXPECT_EQ(state_.clocksec, 58);

    const auto before = snapshot(u"data"_s);
    Play tooFar;
    tooFar.hits = 50;
    tooFar.romaline = u"late"_s;
    tooFar.milliseconds = 56999;  // 56.999 s against 58 s by the time of day
    tooFar.timeOfDayShiftMs = 1001;
    // 58 − 56.999 = 1.001 s apart, just over the one second allowed, so the game is flagged and
    // (A) shows 1.001.
    const FinishResult result = play(tooFar);
    EXPECT_EQ(result.outcome, FinishResult::flagged);
    EXPECT_TRUE(result.message.contains(u"(A)/1.001　　(B)/56.999　　(C)/ 58"_s)) << result.message.toStdString();
    EXPECT_EQ(changedfiles(before, snapshot(u"data"_s)),
        (QStringList{u"data/tango/dakenkey.dat"_s, u"data/tango/seimituhitkanbyou.dat"_s}));
}

TEST_F(FinishGame, AbortChangesOnlyTheTotalsAndStatusNumbers)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    startgame();
    // 12.9 s of play before Esc.
    clock_.advance(12900);
    EXPECT_TRUE(abortgame(state_, 40).ok);
    EXPECT_EQ(changedfiles(before, snapshot(u"data"_s)),
        (QStringList{u"data/tango/allkeiken.ini"_s, u"data/tango/statusnumber.dat"_s}));
    // 97 = 57 + the 40 passed to abortgame, the third field counts one abort, and 69 = 57 + 12
    // with the 12.9 s cut to 12; the fifth field holds those 12 s.
    EXPECT_EQ(file(u"allkeiken.ini"_s), lines({u"1"_s, u"97"_s, u"1"_s, u"69"_s, u"12"_s}));
    EXPECT_EQ(state_.fuseiflag, 0);
    EXPECT_FALSE(readrecordset(u"data/tango/"_s, 104).fuseiflag);
    // Esc outside a game does nothing.
    EXPECT_TRUE(abortgame(state_, 40).ok);
    EXPECT_EQ(file(u"allkeiken.ini"_s), lines({u"1"_s, u"97"_s, u"1"_s, u"69"_s, u"12"_s}));
}

TEST_F(FinishGame, EndsAGameOnlyOnce)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    GameFigures again;
    again.hits = 10;
    again.seimituhitkanbyou.fill(0.5, 11);
    again.segettime = 5;
    // The first play already ended the round, so a second finish is refused and nothing is
    // written.
    EXPECT_EQ(finishgame(state_, again).outcome, FinishResult::notplaying);
    EXPECT_TRUE(changedfiles(before, snapshot(u"data"_s)).isEmpty());
    EXPECT_EQ(state_.records.keiken.keikenkaisuu, 1);
}

TEST_F(FinishGame, RankingInAnyOrderLosesNoGame)
{
    // A ranking whose rows are out of order (slow above fast), with a status
    // number that matches, as a hand-made or foreign file set could hold.
    SeisekiRow slow;
    slow.segettime = 120;
    slow.score = 10;
    slow.hiraganahit = 300;
    slow.now = value(u""_s);
    SeisekiRow fast = slow;
    fast.segettime = 30;
    fast.score = 20;
    // The rows are committed directly through a transaction, bypassing play, so that the slower
    // row stays above the faster one.
    state_.records.rows = {slow, fast};
    state_.records.keiken.keikenkaisuu = 2;
    RecordTransaction change(state_.folder);
    stagerankingfiles(change, state_.folder, state_.records.rows);
    stagekeiken(change, state_.folder, state_.records, 104);
    ASSERT_TRUE(change.commit());
    // Rank 1's copy gets a marker text so that its move to rank 2 can be seen.
    writetext(u"data/tango/seimituhitkanbyourank/seimituhitkanbyou 1.dat"_s, u"slow\r\n"_s);
    writetext(u"data/tango/seimituhitkanbyourank/seimituhitkanbyou 3.dat"_s, crlf);
    // the copy of rank 2 is missing: its place is kept with an empty file
    openmode(u"data/tango/"_s, 104);
    ASSERT_EQ(play({}).outcome, FinishResult::saved);  // 315.8 kana per minute
    EXPECT_EQ(state_.newrank, 1);
    // The new game goes on top and the two old rows keep their order below it (10 before 20).
    EXPECT_EQ(file(u"score.dat"_s), lines({u"57"_s, u"10"_s, u"20"_s}));
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 2.dat"_s), u"slow\r\n"_s);
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 3.dat"_s), crlf);
    // The missing rank-2 copy was stood in for by an empty file, which moved to rank 3; the old
    // empty rank 3 moved to rank 4.
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 4.dat"_s), crlf);
}

// The ranking files are built a value at a time without the general writer; each
// line must still be what that writer writes for the value, dates and whole numbers
// of every width included.
TEST_F(FinishGame, RankingFilesHoldWhatTheGeneralWriterWrites)
{
    // Dates with three- and five-digit years, an invalid date, a plain string and an empty value,
    // each of which the general writer renders in its own way.
    const QList<value> nows
        = {value(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))), value(QDateTime(QDate(999, 12, 31), QTime(23, 59, 59))),
            value(QDateTime(QDate(12345, 1, 2), QTime(3, 4, 5))), value(QDateTime()), value(u"2024/05/06"_s), value()};
    // Negative, thirteen-digit and minimum qint64 scores check every width and sign.
    const QList<qint64> scores = {0, 7, -12, 1234567890123, std::numeric_limits<qint64>::min(), 42};
    QList<SeisekiRow> rows;
    QStringList nowlines;
    QStringList scorelines;
    for (qsizetype i = 0; i < nows.size(); ++i) {
        SeisekiRow row;
        row.now = nows[i];
        row.score = scores[i];
        rows.append(row);
        nowlines.append(writestyletext({nows[i]}));
        scorelines.append(writestyletext({value(scores[i])}));
    }
    RecordTransaction change(state_.folder);
    stagerankingfiles(change, state_.folder, rows);
    ASSERT_TRUE(change.commit());
    EXPECT_EQ(file(u"allnow.dat"_s), lines(nowlines));
    EXPECT_EQ(file(u"score.dat"_s), lines(scorelines));
    // Anchors the shared format itself, not only the agreement between the two writers.
    EXPECT_EQ(nowlines.first(), u"#2024-05-06 07:08:09#"_s);
}

// The copies of the slowest game and the empty one after it were removed by hand:
// a faster game's save gives the slowest game an empty copy before the copies move
// down, so that every rank still has its file afterwards.
TEST_F(FinishGame, TheSlowestGamesMissingCopyIsStoodInBeforeTheCopiesMove)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    Play slower;
    slower.hits = 30;
    slower.milliseconds = 120000;
    ASSERT_EQ(play(slower).outcome, FinishResult::saved);
    const QString fastest = file(u"seimituhitkanbyourank/seimituhitkanbyou 1.dat"_s);
    // Ranks 2 and 3 hold the slow game's copies and the empty placeholder; both are deleted in
    // both rank folders.
    for (const QString& copy :
        {u"seimituhitkanbyourank/seimituhitkanbyou 2.dat"_s, u"seimituhitkanbyourank/seimituhitkanbyou 3.dat"_s,
            u"dakenkeyrank/dakenkey 2.dat"_s, u"dakenkeyrank/dakenkey 3.dat"_s})
        ASSERT_TRUE(QFile::remove(state_.folder + copy));
    Play faster;
    faster.hits = 60;
    faster.milliseconds = 30000;
    ASSERT_EQ(play(faster).outcome, FinishResult::saved);
    EXPECT_EQ(state_.newrank, 1);
    // 60 hits in 30 s take rank 1, and the old rank-1 copy moves to rank 2.
    EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou 2.dat"_s), fastest);
    for (int rank : {3, 4}) {
        EXPECT_EQ(file(u"seimituhitkanbyourank/seimituhitkanbyou %1.dat"_s.arg(rank)), crlf) << rank;
        EXPECT_EQ(file(u"dakenkeyrank/dakenkey %1.dat"_s.arg(rank)), crlf) << rank;
    }
}

TEST_F(FinishGame, DamagedRecordsAreNeverWritten)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    // An emptied allmiss.dat makes the reopened set damaged, with the file named in its message.
    writetext(u"data/tango/allmiss.dat"_s, QString());
    openmode(u"data/tango/"_s, 104);
    EXPECT_TRUE(state_.recordsdamaged);
    EXPECT_TRUE(state_.recordsmessage.contains(u"allmiss.dat"_s));
    const auto before = snapshot(u"data"_s);
    const FinishResult result = play({});
    EXPECT_EQ(result.outcome, FinishResult::notsaved);
    // A refused save reports the same message the window got on opening.
    EXPECT_EQ(result.message, state_.recordsmessage);
    EXPECT_EQ(state_.fuseiflag, 0);  // damaged, not tampered: no notice
    // Starting and aborting on a damaged set neither sets the flag nor writes the totals.
    startgame();
    EXPECT_EQ(state_.fuseiflag, 0);
    abortgame(state_, 3);
    EXPECT_EQ(state_.fuseiflag, 0);
    EXPECT_TRUE(changedfiles(before, snapshot(u"data"_s)).isEmpty());
}

TEST_F(FinishGame, AFailedWriteLeavesTheSetAsItWas)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    const auto before = snapshot(u"data"_s);
    const ModeRecords records = state_.records;
    // A folder where a temporary file must go makes the write fail.
    ASSERT_TRUE(QDir().mkpath(u"data/tango/allnow.dat.writing"_s));
    const FinishResult result = play({});
    EXPECT_EQ(result.outcome, FinishResult::notsaved);
    EXPECT_FALSE(result.message.isEmpty());
    // The blocking directory is removed so that the snapshot compares only the record files.
    QDir(u"data/tango/allnow.dat.writing"_s).removeRecursively();
    EXPECT_TRUE(changedfiles(before, snapshot(u"data"_s)).isEmpty());
    // The window's records are unchanged as well as the files.
    EXPECT_EQ(state_.records, records);
    EXPECT_FALSE(readrecordset(u"data/tango/"_s, 104).fuseiflag);
}

// The records deleted in another window between the end of a game and its save:
// the save finds other totals in the files than the window read, and writes
// nothing rather than bring the deleted games back.
TEST_F(FinishGame, ASaveFindingOtherRecordsThanTheWindowReadWritesNothing)
{
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    ASSERT_EQ(play({}).outcome, FinishResult::saved);
    startgame();
    clock_.advance(57000);
    GameFigures figures;
    figures.hits = 57;
    figures.seimituhitkanbyou.fill(1.0, 58);
    figures.segettime = 57;
    // The plan is taken from the window's two-game records before the reset runs.
    FinishPlan plan = planfinish(state_, figures);
    ASSERT_EQ(plan.outcome, FinishResult::saved);
    ASSERT_TRUE(resetrecordset(u"data/tango/"_s));
    // Waits for the sweeper to finish after the reset, so the snapshot holds the reset tree.
    RecordSweeper::instance().waitidle();
    const auto reset = snapshot(u"data/tango"_s);
    QString error;
    EXPECT_FALSE(plan.save.write(plan.after, &error));
    EXPECT_TRUE(error.contains(u"変わりました"_s)) << error.toStdString();
    EXPECT_TRUE(changedfiles(reset, snapshot(u"data/tango"_s)).isEmpty());
    // Completing with the failed write's error reloads the window's records from the files.
    const FinishResult result = completefinish(state_, std::move(plan), false, error);
    EXPECT_EQ(result.outcome, FinishResult::notsaved);
    EXPECT_EQ(state_.records.keiken.keikenkaisuu, 0);  // the window now holds what the files hold
}

TEST(EndOfGameFigures, ZeroIntervalsMeansAndStretches)
{
    QList<double> s{0, 0.2, 0, 0.4};
    // The zero at index 2 takes half of the 0.4 that follows it: 0.2 and 0.2.
    splitzerointervals(s, 3);
    EXPECT_EQ(s.mid(0, 4), (QList<double>{0, 0.2, 0.2, 0.2}));
    QList<double> lastZero{0, 0.5, 0};
    // A zero interval at the last keystroke has nothing after it to share, so it stays 0.
    splitzerointervals(lastZero, 2);
    EXPECT_EQ(lastZero.mid(0, 3), (QList<double>{0, 0.5, 0}));

    QList<double> twenty(21, 1.0);
    twenty[0] = 0;
    // With only 20 keystrokes the result is (0, 0); the 21-keystroke case below yields a real
    // stretch.
    EXPECT_EQ(beststretch(runningmeans(twenty, 20), 20), std::make_pair(0.0, 0.0));

    QList<double> t(22, 1.0);
    t[0] = 0;
    t[1] = 21;  // only the means of keystrokes 1 .. 20 see it
    const QList<double> means = runningmeans(t, 21);
    // means[1] covers keystroke 1 alone (21), and means[20] is (21 + 19 × 1) / 20 = 2.
    EXPECT_DOUBLE_EQ(means[1], 21);
    EXPECT_DOUBLE_EQ(means[20], 2);
    EXPECT_EQ(beststretch(means, 21), std::make_pair(1.0, 1.0));  // mean of keystrokes 2 .. 21

    QList<double> u(61, 1.0);
    u[0] = 0;
    u[30] = 0;  // takes half of keystroke 31's interval
    splitzerointervals(u, 60);
    const auto [top, bottom] = beststretch(runningmeans(u, 60), 60);
    // A 20-keystroke stretch holding the two 0.5 s halves gives (18 + 0.5 + 0.5) / 20 = 0.95.
    EXPECT_DOUBLE_EQ(top, 0.95);  // keystrokes 30 and 31 share one second
    EXPECT_DOUBLE_EQ(bottom, 1);
}

TEST(EndOfGameFigures, AccuracyIsExactAndTruncated)
{
    EXPECT_EQ(seigoritutext(57, 43), u"57.00%"_s);
    // 400 / 410 = 97.56…%, shown with two decimals.
    EXPECT_EQ(seigoritutext(400, 10), u"97.56%"_s);
    EXPECT_EQ(seigoritutext(1, 2), u"33.33%"_s);
    EXPECT_EQ(seigoritutext(2, 1), u"66.66%"_s);  // cut, not rounded
    EXPECT_EQ(seigoritutext(5, 0), u"100.00%"_s);
    EXPECT_EQ(seigoritutext(0, 7), u"0.00%"_s);
    // No hits and no misses give 0.00% rather than a division by zero.
    EXPECT_EQ(seigoritutext(0, 0), u"0.00%"_s);
}

TEST(EndOfGameFigures, ClockSecondsCrossMidnight)
{
    // 86400 − 86390 = 10 s before midnight plus 50 s after it gives 60.
    EXPECT_EQ(clockseconds(86390, QDateTime(QDate(2026, 1, 2), QTime(0, 0, 50))), 60);
    EXPECT_EQ(clockseconds(0, QDateTime(QDate(2026, 1, 2), QTime(0, 1, 0))), 60);
    EXPECT_TRUE(fuseitext(0, 0, QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7))).endsWith(u"(D)/09:05:07    (E)/成績"_s));
}

}  // namespace
}  // namespace n7v::testing_game
