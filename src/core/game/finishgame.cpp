/*
 * Ends a game in three steps. planfinish settles the game state and prepares a RecordSave in
 * memory. RecordSave::write commits the files through one RecordTransaction; for a ranked game,
 * stagegame rereads and updates the ranking under the folder lock. completefinish applies the
 * saved figures to the state, or reloads the records when the write failed. finishgame runs the
 * three steps in that order. The file also holds the interval statistics helpers: zero splitting,
 * 20-keystroke running means and the best and worst stretch.
 */
#include "core/game/finishgame.h"

#include "core/common/modetable.h"
#include "core/common/numbertext.h"
#include "core/game/checknumber.h"
#include "core/game/gameround.h"
#include "core/game/level.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "core/platform/clock.h"

#include <algorithm>
#include <cmath>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// Number of intervals each running mean covers.
constexpr int meanSpan = 20;
constexpr qint64 secondsPerDay = 86400;

QStringList typedtexts(const GameFigures& f)
{
    // kanapos is used 1-based, hence the - 1; the romaji prefix excludes shifted hits and adds
    // romaoffset.
    return {f.romaline.left(f.hits - f.shifthits + f.romaoffset), f.kanacopy.left(f.kanapos - 1),
        f.displaystream.left(f.segmentpos)};
}

// The first rank whose game is not faster than this one; the game goes
// there, above every game of equal speed. Rows are never overwritten, so a
// ranking in any order keeps all its games.
qsizetype insertionindex(const QList<SeisekiRow>& rows, double speed)
{
    // For speeds 5, 4, 4, 3 and a new speed of 4, the result is index 1: the new game sits above
    // both 4s.
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).speed() <= speed) return i;
    return rows.size();
}

QString levelof(const GameState& state, double speed)
{
    return playscustomwords(state.row)
        ? customlevel(speed, state.jisaku.levelkankaku.todouble(), state.jisaku.jisakulevel)
        : chooselevel(state.row, speed);
}

// The interval statistics of the game, kept in the state for the result screen.
void takeintervals(GameState& state, const GameFigures& f)
{
    QList<double> s = f.seimituhitkanbyou;
    // Resizing to hits + 2 gives s[hits + 1] for splitzerointervals; the shrink to hits + 1
    // afterwards drops it again.
    s.resize(f.hits + 2);  // the interval after the last keystroke is read as 0
    splitzerointervals(s, f.hits);
    s.resize(f.hits + 1);
    state.seimituhitkanbyou = s;
    state.hitkanbyou = runningmeans(s, f.hits);
    // top is the smallest running mean and bottom the largest.
    std::tie(state.hitkanbyoutop, state.hitkanbyoubottom) = beststretch(state.hitkanbyou, f.hits);
}

// The saved game's row, worked out in memory; nothing is written here.
SeisekiRow rowof(const GameState& state, const GameFigures& f, const QDateTime& now)
{
    SeisekiRow row;
    row.segettime = state.segettime;
    row.score = f.hits;
    row.miss = f.miss;
    // Milliseconds are dropped so the stored time has whole seconds.
    row.now = value(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
    row.hiraganahit = state.clearmojisuu;
    row.hitkanbyoutop = state.hitkanbyoutop;
    row.hitkanbyoubottom = state.hitkanbyoubottom;
    row.seigoritu = seigoritutext(f.hits, f.miss);
    row.level = levelof(state, row.speed());
    return row;
}

QString recordschangedmessage()
{
    return u"この種目の記録ファイルが、このウィンドウを開いた後に変わりました。この回の記録は保存されていません。"_s;
}

// Places a ranked game in the ranking the files hold and stages every file that
// changes with it; the folder is held meanwhile, so no other change comes between.
bool stagegame(RecordTransaction& change, const RecordSave& save, SavedGame& after, QString* error)
{
    // The record set is reread here, under the lock, rather than taken from the window's copy.
    RecordSet set = readrecordset(save.folder, save.foldernumber);
    if (set.damaged) {
        *error = set.message;
        return false;
    }
    ModeRecords& records = set.records;
    // Totals that differ from the ones read when the window opened mean another save came in
    // between; the game is then not placed.
    if (records.keiken != save.before) {
        *error = recordschangedmessage();
        return false;
    }
    const SeisekiRow& row = save.row;
    const qint64 n = records.keiken.keikenkaisuu;
    const qsizetype index = insertionindex(records.rows, row.speed());
    // Into the room the reader left at the end, then rotated to its rank: an insert
    // at the front would move every row of a long ranking to a new block of memory.
    records.rows.append(row);
    // For rows a, b, c and index 1, the append gives a, b, c, x and the rotation gives a, x, b, c.
    std::rotate(records.rows.begin() + index, records.rows.end() - 1, records.rows.end());
    const qint64 newrank = index + 1;
    Keiken& keiken = records.keiken;
    // Int of the game time is added, so only the whole seconds accumulate.
    keiken.keikensec += qint64(Int(row.segettime));
    keiken.keikenkaisuu += 1;
    keiken.keikenhit += row.score;

    const QString& folder = save.folder;
    // The copies of the games below the new one move one rank down behind the commit point.
    change.shiftup(seimituhitkanbyoustem(folder), newrank, n, save.intervals, emptylinebytes());
    change.shiftup(dakenkeystem(folder), newrank, n, save.typed, emptylinebytes());
    // After the shift there are n + 1 games, and the slot one past them is written empty.
    change.rewrite(seimituhitkanbyoucopy(folder, n + 2), emptylinebytes());
    change.rewrite(dakenkeycopy(folder, n + 2), emptylinebytes());
    change.append(
        folder + u"allrireki.dat"_s, rirekibytes(rirekirowof(row, keiken.keikenkaisuu, newrank, save.foldernumber)));
    change.rewrite(folder + u"temp.dat"_s, tempbytes(row, newrank));
    stagerankingfiles(change, folder, records.rows);
    after.statusnumber = stagekeiken(change, folder, records, save.foldernumber);
    after.newrank = newrank;
    after.records.keiken = keiken;
    // Only the first statusRows rows are kept in memory, the rows the status number covers.
    after.records.rows = records.rows.first(std::min<qsizetype>(statusRows, records.rows.size()));
    return true;
}

}  // namespace

void splitzerointervals(QList<double>& s, qint64 hits)
{
    // The guard ensures s[k + 1] exists for k = hits.
    if (s.size() < hits + 2) s.resize(hits + 2);
    for (qint64 k = 1; k <= hits; ++k) {
        // A zero interval takes half of the next one: 0 followed by 0.3 becomes 0.15 and 0.15. If
        // the next interval is also 0, both stay 0 and the next pass handles the following pair.
        if (s[k] == 0) {
            s[k] = s[k + 1] / 2;
            s[k + 1] = s[k + 1] / 2;
        }
    }
}

QList<double> runningmeans(const QList<double>& s, qint64 hits)
{
    QList<double> means(hits + 1, 0.0);
    for (qint64 k = 1; k <= hits; ++k) {
        // At k = 25 the window is 6 to 25 (20 values); at k = 5 it is 1 to 5.
        const qint64 first = k > meanSpan ? k - meanSpan + 1 : 1;
        double sum = 0;
        // value() reads missing entries as 0.
        for (qint64 j = first; j <= k; ++j) sum += s.value(j);
        means[k] = sum / double(k - first + 1);
    }
    return means;
}

std::pair<double, double> beststretch(const QList<double>& means, qint64 hits)
{
    // Twenty hits or fewer give no stretch, reported as 0 and 0.
    if (hits <= meanSpan) return {0, 0};
    // The scan starts at index 21, the first mean taken after 21 keystrokes.
    double top = means.at(meanSpan + 1);
    double bottom = top;
    for (qint64 k = meanSpan + 2; k <= hits; ++k) {
        top = std::min(top, means.at(k));
        bottom = std::max(bottom, means.at(k));
    }
    return {top, bottom};
}

QString seigoritutext(qint64 hits, qint64 miss)
{
    if (hits <= 0) return u"0.00%"_s;
    // Integer division truncates: 7 hits and 2 misses give 70000 / 9 = 7777, which is "77.77%".
    const qint64 hundredths = hits * 10000 / (hits + miss);
    return u"%1.%2%"_s.arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar(u'0'));
}

double clockseconds(qint64 clockstart, const QDateTime& now)
{
    const QTime t = now.time();
    qint64 seconds = t.hour() * 3600 + t.minute() * 60 + t.second() - clockstart;
    // Handles a game that crosses midnight: a start of 86390 (23:59:50) and a finish at 00:00:10
    // give 10 - 86390 + 86400 = 20.
    if (seconds < 0) seconds += secondsPerDay;
    return double(seconds);
}

QString fuseitext(double segettime, double clocksec, const QDateTime& now)
{
    QString text = u"不正な処理がされました。"_s + u"正常な処理でこの画面が出た方は以下の数値と"_s
        + u"お使いのＰＣ情報（OS,CPU,メモリetc)をお知らせください。"_s + u"　　(A)/"_s
        + Format(std::abs(segettime - clocksec), u"0.000"_s) + u"　　(B)/"_s + Format(segettime, u"0.000"_s)
        + u"　　(C)/"_s + Str(clocksec) + u"　　(D)/"_s + now.time().toString(u"HH:mm:ss"_s);
    // A zero clock time would divide by zero, so the ratio is replaced by text.
    if (clocksec > 0)
        text += u"　　(E)/"_s + Format(segettime / clocksec, u"0.00"_s);
    else
        text += u"    (E)/成績"_s;
    return text;
}

bool RecordSave::write(SavedGame& after, QString* error, const std::function<void(qint64, qint64)>& progress,
    const std::function<void()>& landed) const
{
    // Progress and landing callbacks are attached before any file is staged.
    RecordTransaction change(folder);
    change.onprogress(progress);
    change.onlanded(landed);
    // The interval and typed-key files are written for every written game, ranked or not.
    change.rewrite(folder + u"seimituhitkanbyou.dat"_s, intervals);
    change.rewrite(folder + u"dakenkey.dat"_s, typed);
    QString unstaged;  // why the game could not be placed in the ranking
    if (ranked) {
        change.stageunderlock(
            [this, &after, &unstaged](RecordTransaction& c) { return stagegame(c, *this, after, &unstaged); });
    }
    if (change.commit()) return true;
    // A placement refusal from stagegame takes precedence over the transaction's own error text;
    // error may be null.
    if (error) *error = unstaged.isEmpty() ? recordwritefailedmessage(change.errorstring()) : unstaged;
    return false;
}

FinishPlan planfinish(GameState& state, const GameFigures& f)
{
    FinishPlan plan;
    // A finish already handled returns the default plan, which writes nothing.
    if (!state.playing) return plan;
    state.playing = false;
    checkstatusnumber(state);
    const QDateTime now = appclock().now();
    state.segettime = f.segettime;
    state.clocksec = clockseconds(state.clockstart, now);
    // A game time more than one second away from the wall-clock time marks the game as flagged.
    if (std::abs(state.segettime - state.clocksec) > 1) state.fuseiflag = 1;
    takeintervals(state, f);
    state.dakenkeylines = typedtexts(f);
    // With damaged records nothing is written; plan.writes stays false.
    if (state.recordsdamaged) {
        plan.outcome = FinishResult::notsaved;
        plan.message = state.recordsmessage;
        return plan;
    }
    RecordSave& save = plan.save;
    save.folder = state.folder;
    save.foldernumber = state.foldernumber;
    save.intervals
        = intervalbytes(state.seimituhitkanbyou, seimitunumberof(state.seimituhitkanbyou, state.foldernumber));
    save.typed = dakenkeybytes(state.dakenkeylines);
    // A flagged game still writes its interval and typed-key files, but never enters the ranking.
    if (state.fuseiflag == 1) {
        plan.outcome = FinishResult::flagged;
        plan.message = fuseitext(state.segettime, state.clocksec, now);
    } else {
        plan.outcome = FinishResult::saved;
        save.ranked = true;
        save.row = rowof(state, f, now);
        save.before = state.records.keiken;
        plan.after.hiraganahit = save.row.hiraganahit;
        plan.after.seigoritu = save.row.seigoritu;
        plan.after.level = save.row.level;
    }
    plan.writes = true;
    return plan;
}

FinishResult completefinish(GameState& state, FinishPlan&& plan, bool written, const QString& error)
{
    // Without a write, the outcome planned by planfinish stands unchanged.
    if (!plan.writes) return {plan.outcome, plan.message};
    if (!written) {
        // What the files hold now decides what the window works with.
        loadrecords(state);
        return {FinishResult::notsaved, error};
    }
    // A flagged game leaves the state as planfinish left it.
    if (plan.outcome == FinishResult::saved) {
        SavedGame& after = plan.after;
        state.hiraganahit = after.hiraganahit;
        state.newrank = after.newrank;
        state.seigoritu = after.seigoritu;
        state.level = after.level;
        state.records = std::move(after.records);
        state.statusnumber = after.statusnumber;
    }
    return {plan.outcome, plan.message};
}

FinishResult finishgame(GameState& state, const GameFigures& f)
{
    FinishPlan plan = planfinish(state, f);
    QString error;
    // The short circuit skips the write for a plan that writes nothing and counts it as written.
    const bool written = !plan.writes || plan.save.write(plan.after, &error);
    return completefinish(state, std::move(plan), written, error);
}

}  // namespace n7v
