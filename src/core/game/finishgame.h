#pragma once
// The end of a game: the clock check, the interval statistics, the files of
// the last game, and, when the records are trusted, the ranking, accuracy,
// level, totals, history, temp.dat and check numbers, all written as one change.
#include "core/game/gamestate.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace n7v {

// What a finished game hands over (filled by the typing engine).
struct GameFigures {
    qint64 hits = 0;  // correct keystrokes, a Shift-typed key counting 2
    qint64 miss = 0;  // wrong keystrokes
    qint64 shifthits = 0;  // keystrokes typed with Shift
    QList<double> seimituhitkanbyou;  // s(0) = 0, s(k) seconds before correct keystroke k; at least hits + 1 entries
    double segettime = 0;  // seconds from the start of typing to the last kana, by the millisecond clock
    QString romaline;  // the key line of the game
    qint64 romaoffset = 0;  // display correction of the key line
    QString kanacopy;  // the kana stream as typed
    qint64 kanapos = 1;  // 1-based position of the next kana
    QString displaystream;
    qint64 segmentpos = 0;  // display characters passed
};

struct FinishResult {
    enum Outcome {
        saved,  // records written; show the result screen
        flagged,  // records edited or clocks disagree; show the tamper notice (message)
        notsaved,  // records damaged or a write failed; show message, nothing changed
        notplaying,  // no game in play: nothing done
    };
    Outcome outcome = notplaying;
    QString message;
};

// Ends the game in play once. Reads the time of day from appclock().
FinishResult finishgame(GameState& state, const GameFigures& figures);

// The same in three steps, so that a window can write the files off its own
// thread (placing the game in a long ranking and renumbering its copies take
// seconds):
//
//   FinishPlan plan = planfinish(state, figures);         // fast, on the window's thread
//   QString error;
//   bool written = !plan.writes || plan.save.write(plan.after, &error, progress, landed);   // any thread
//   FinishResult result = completefinish(state, std::move(plan), written, error);
//
// `landed` runs on the writing thread as soon as the files the result screen reads
// hold the game for any reader, while they are still being flushed to the disk (a
// kill from then on finishes the save at the next start); write() returns once
// they are on the disk and the per-rank copies are renumbered too. A
// window may complete the finish at `landed`. While a save is being written the
// state must not start another game.

// What a saved game changes in the game state once its files are written.
struct SavedGame {
    ModeRecords records;  // the totals and the rows the status number guards
    qint64 hiraganahit = 0;
    qint64 newrank = 0;
    QString seigoritu;
    QString level;
    QString statusnumber;
};

// Every file of one finished game, as a value that refers to no game state.
struct RecordSave {
    QString folder;
    int foldernumber = 0;
    QByteArray intervals;  // seimituhitkanbyou.dat
    QByteArray typed;  // dakenkey.dat
    bool ranked = false;  // the records are trusted: the game joins the ranking
    SeisekiRow row;  // the game's ranking row, when ranked
    Keiken before;  // the totals the window read, which the files must still hold

    // Writes the files as one change: a ranked game is placed in the ranking as
    // the files hold it, and `after` gets what follows. The message for the window
    // when it failed.
    bool write(SavedGame& after, QString* error, const std::function<void(qint64 done, qint64 total)>& progress = {},
        const std::function<void()>& landed = {}) const;
};

struct FinishPlan {
    FinishResult::Outcome outcome = FinishResult::notplaying;
    QString message;
    bool writes = false;  // `save` must be written before the outcome holds
    RecordSave save;
    SavedGame after;  // filled by save.write()
};

FinishPlan planfinish(GameState& state, const GameFigures& figures);
FinishResult completefinish(GameState& state, FinishPlan&& plan, bool written, const QString& error);

// Pieces of the end of a game, usable on their own.
// Zero intervals take half of the following one, in increasing order.
void splitzerointervals(QList<double>& intervals, qint64 hits);
// m(k), the mean of the last 20 intervals up to keystroke k (of all k when k <= 20); index 0 is 0.
QList<double> runningmeans(const QList<double>& intervals, qint64 hits);
// Lowest and highest of m(21) .. m(hits); both 0 when hits <= 20.
std::pair<double, double> beststretch(const QList<double>& means, qint64 hits);
// Accuracy truncated to two decimals, exactly: 57 hits and 43 misses give "57.00%".
QString seigoritutext(qint64 hits, qint64 miss);
// Seconds of the game by the time of day, corrected across midnight.
double clockseconds(qint64 clockstart, const QDateTime& now);
// The text of the tamper notice.
QString fuseitext(double segettime, double clocksec, const QDateTime& now);

}  // namespace n7v
