#pragma once
// Reading and writing the record set of a mode folder. Every path is the
// folder (with its trailing slash) followed by the file name.
//
// Files and their lines:
//   allkeiken.ini        five write-style integers: keikenkaisuu, keikenhit,
//                        esckaisuu, keikensec, keikenros
//   nine ranking files   line i = rank i, one write-style value each
//                        (allsegettime.dat, score.dat, alllevel.dat, allmiss.dat,
//                        allnow.dat, allseigoritu.dat, allhiraganahit.dat,
//                        allhitkanbyoutop.dat, allhitkanbyoubottom.dat)
//   statusnumber.dat     "statusnumber", "rank1number" (quoted digits)
//   allrireki.dat        an empty line, then one eleven-value row per saved game
//   temp.dat             the last saved game, nine values
//   seimituhitkanbyou.dat  intervals s(0) .. s(hits), then "seimitunumber"
//   dakenkey.dat         three print-style lines: keys, kana, display typed
//   seimituhitkanbyourank/seimituhitkanbyou N.dat, dakenkeyrank/dakenkey N.dat
//                        copies of the two files above for every rank N, and
//                        one empty line each for rank keikenkaisuu + 1
//
// Reading never fails: a missing, short or unreadable file marks the result
// damaged with a message for the window, and a damaged set is never written.
#include "core/common/fileops.h"
#include "core/game/records.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <stop_token>

namespace n7v {

class RecordTransaction;

// How large the files that grow with play may be, and how long their lines; the
// others are read within smallFileLimits. The game puts no cap on games or
// keystrokes, so each limit lies far above what play writes: a larger file or a
// longer line is damage, and is refused before it is read whole.
//
// The longest line of a ranking, history or interval file is a history row: some
// 110 bytes, 600 at most with a custom level name of settingsTextLimit characters.
inline constexpr qsizetype recordLineBytes = 4096;
// A line a game: 23 bytes at most in every file but the levels' (a date's line). A
// gigabyte is some forty million games.
inline constexpr FileLimits rankingFileLimits{qint64(1) << 30, recordLineBytes};
// A row of some 110 bytes a game: a gigabyte is about ten million games, five
// centuries of fifty games a day.
inline constexpr FileLimits historyFileLimits{qint64(1) << 30, recordLineBytes};
// A line a keystroke of one game, 24 bytes at most: 256 MB is some ten million
// keystrokes, where a game of the longest clear count (32,767 kana) types some 130,000.
inline constexpr FileLimits intervalFileLimits{qint64(256) << 20, recordLineBytes};
// Three lines, the keys, the kana and the display text a game typed: some 130,000
// bytes at most in a game of the longest clear count, its display text a few bytes
// a kana. A line of 16 MB is over a hundred times that.
inline constexpr FileLimits dakenkeyFileLimits{qint64(64) << 20, qsizetype(16) << 20};

// Paths of the per-rank copies; the rank follows one blank ("seimituhitkanbyou 1.dat").
QString seimituhitkanbyoucopy(const QString& folder, qint64 rank);
QString dakenkeycopy(const QString& folder, qint64 rank);
// The same without the rank and ".dat", as RecordTransaction::shiftup takes them.
QString seimituhitkanbyoustem(const QString& folder);
QString dakenkeystem(const QString& folder);

// What a reader took from a mode folder.
struct RecordSet {
    ModeRecords records;
    QString statusnumber;  // line 1 of statusnumber.dat; read only when keikenkaisuu > 0
    QString rank1number;  // line 2, shown by the all-modes summary, never verified
    bool damaged = false;  // a file was missing, short or held a value of the wrong kind
    QString message;  // what is damaged, for the window
    QString damagedfile;  // the name of the first damaged file, "" when none
    bool fuseiflag = false;  // the stored status number does not match the records
};

inline constexpr qint64 allRows = std::numeric_limits<qint64>::max();

// First puts in place the mode folder's files of a save that was interrupted, or
// undoes it (a failure to do so marks the set damaged); a save still at work on
// another thread is waited for only while it replaces those files. Then reads
// allkeiken.ini, rows 1 to min(keikenkaisuu, rowLimit) of the nine ranking files
// (at least the rows the status number guards) and, when keikenkaisuu > 0,
// statusnumber.dat, and verifies the status number (over the count as stored).
// Lines in the form the game writes are read straight from their bytes. Use
// rowLimit 99999 in the viewers.
RecordSet readrecordset(const QString& folder, int foldernumber, qint64 rowLimit = allRows);

// The nine ranking files, in the order they are read and their damage named.
enum class RankingFile { segettime, score, level, miss, now, seigoritu, hiraganahit, hitkanbyoutop, hitkanbyoubottom };

// Takes a ranking's rows as its files are read: `row` holds the field of `file`
// at rank index + 1 (its other fields are left as they were). A long ranking's
// files are read side by side, so calls for different files come at once from
// different threads; those of one file come in order of index, and come again
// from index 0 when the file is not in the game's own form and is read by the
// general reader.
using RankingFieldTaker = std::function<void(RankingFile file, qint64 index, const SeisekiRow& row)>;

// readrecordset for a reader that keeps only a few fields of a long ranking: the
// rows 1 .. min(keikenkaisuu, rowLimit) go to `take` as they are read instead of
// into the set, whose `records.rows` holds only the rows the status number
// guards (the first statusRows, or every game when there are fewer). What it says
// of damage and of the status number is what readrecordset says.
RecordSet readrecordset(const QString& folder, int foldernumber, qint64 rowLimit, const RankingFieldTaker& take);

// True when reading the mode's ranking or history could take long enough to be
// felt (some thousands of games), or, for a reader of the per-rank copies
// (`rankcopies`), while they are still being renumbered: a window then reads
// them on a thread of its own.
bool recordsreadslowly(const QString& folder, bool rankcopies = false);

// Marks the set damaged when a file a save writes beside the ranking cannot be
// taken as it is: allrireki.dat missing or without its empty first line (a save
// appends to it, and must not start a history without it), or a file of the last
// game (temp.dat, seimituhitkanbyou.dat, dakenkey.dat) that cannot be read, which
// the player hears of before play, as of any other damaged record file.
void checksaveready(RecordSet& set, const QString& folder);

// Compares line 1 of statusnumber.dat with the status number of the records
// in memory; true when they match, when no game is saved or when a change cut
// short cannot be carried out (nothing to compare; the set reads damaged). A
// missing or unreadable file does not match.
bool statusnumbermatches(const QString& folder, const ModeRecords& records, int foldernumber);

// The history: rows 1 .. count after the empty first line.
struct Rireki {
    QList<RirekiRow> rows;
    bool damaged = false;
    QString message;
};
// The rows at both ends of the history, for a long history's first page:
// rows 1 .. min(count, rows) and count - rows + 1 .. count. `read` is false
// when any of them is missing or not in the game's own form.
struct RirekiEnds {
    QList<RirekiRow> oldest;
    QList<RirekiRow> newest;  // the newest last
    bool read = false;
};
// Who wants the rows at both ends ahead of the rest, and how many of each.
struct RirekiEndsWanted {
    qint64 rows = 0;
    std::function<void(const RirekiEnds&)> take;
};
// Finishes an interrupted save first, as readrecordset does. `ends.take`, when
// set, gets the rows at both ends as soon as the file is read, before its rows
// are all read. Once `stop` is asked the read ends early with no rows.
Rireki readrireki(
    const QString& folder, qint64 count, const RirekiEndsWanted& ends = {}, const std::stop_token& stop = {});
// True when the row's stored rirekinumber is the one computed from it.
bool rirekitrusted(const RirekiRow& row, int foldernumber);

// A key-interval file (seimituhitkanbyou.dat or a per-rank copy) of a game of
// `hits` correct keystrokes: intervals s(0) .. s(hits), then its check number.
struct IntervalFile {
    QList<double> intervals;
    QString seimitunumber;
    bool damaged = false;
};
IntervalFile readintervalfile(const QString& path, qint64 hits);
bool intervalfiletrusted(const IntervalFile& file, int foldernumber);

// Contents of the files, as the game writes them.
QByteArray keikenbytes(const Keiken& keiken);
QByteArray statusnumberbytes(const QString& statusnumber, const QString& rank1number);
QByteArray rirekibytes(const RirekiRow& row);
// The history row of the game numbered `kaisuu`, saved as `game` at `rank`, with its check number.
RirekiRow rirekirowof(const SeisekiRow& game, qint64 kaisuu, qint64 rank, int foldernumber);
QByteArray intervalbytes(const QList<double>& intervals, const QString& seimitunumber);
QByteArray dakenkeybytes(const QStringList& lines);
QByteArray emptylinebytes();
// temp.dat: segettime, rank, score, level, hiraganahit, seigoritu, miss,
// hitkanbyoutop, hitkanbyoubottom of the game saved last.
QByteArray tempbytes(const SeisekiRow& row, qint64 rank);

// Stages the rewrite of the nine ranking files with every row of `rows`.
void stagerankingfiles(RecordTransaction& change, const QString& folder, const QList<SeisekiRow>& rows);
// Stages allkeiken.ini and statusnumber.dat; returns the new status number.
QString stagekeiken(RecordTransaction& change, const QString& folder, const ModeRecords& records, int foldernumber);

// A message for the window when a record write failed.
QString recordwritefailedmessage(const QString& detail);

}  // namespace n7v
