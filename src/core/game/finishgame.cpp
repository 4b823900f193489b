#include "core/game/finishgame.h"

#include "core/common/modetable.h"
#include "core/common/numbertext.h"
#include "core/game/checknumber.h"
#include "core/game/gameround.h"
#include "core/game/level.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "core/platform/clock.h"

#include <QDir>
#include <QSet>

#include <cmath>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

constexpr int meanSpan = 20;
constexpr qint64 secondsPerDay = 86400;

QStringList typedtexts(const GameFigures& f)
{
    return {f.romaline.left(f.hits - f.shifthits + f.romaoffset), f.kanacopy.left(f.kanapos - 1),
        f.displaystream.left(f.segmentpos)};
}

// The first rank whose game is not faster than this one; the game goes
// there, above every game of equal speed. Rows are never overwritten, so a
// ranking in any order keeps all its games.
qsizetype insertionindex(const QList<SeisekiRow>& rows, double speed)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).speed() <= speed) return i;
    return rows.size();
}

// Paths of the files a folder holds, listed once instead of asking for each rank.
QSet<QString> filesin(const QString& folder)
{
    QSet<QString> paths;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) paths.insert(folder + name);
    return paths;
}

// A copy that has gone missing leaves an empty file in its new place, so
// that the files of every other rank stay beside their games.
void movecopy(RecordTransaction& change, const QSet<QString>& existing, const QString& from, const QString& to)
{
    if (existing.contains(from))
        change.move(from, to);
    else
        change.rewrite(to, emptylinebytes());
}

// Moves the per-rank copies of ranks newrank .. n one rank down and writes
// the new game's copies at newrank and the empty pair after the last rank.
void stagerankcopies(RecordTransaction& change, const QString& folder, qint64 newrank, qint64 n,
    const QByteArray& intervals, const QByteArray& typed)
{
    QSet<QString> existing;
    if (newrank <= n) existing = filesin(folder + u"seimituhitkanbyourank/"_s) + filesin(folder + u"dakenkeyrank/"_s);
    for (qint64 rank = n; rank >= newrank; --rank) {
        movecopy(change, existing, seimituhitkanbyoucopy(folder, rank), seimituhitkanbyoucopy(folder, rank + 1));
        movecopy(change, existing, dakenkeycopy(folder, rank), dakenkeycopy(folder, rank + 1));
    }
    change.rewrite(seimituhitkanbyoucopy(folder, newrank), intervals);
    change.rewrite(dakenkeycopy(folder, newrank), typed);
    change.rewrite(seimituhitkanbyoucopy(folder, n + 2), emptylinebytes());
    change.rewrite(dakenkeycopy(folder, n + 2), emptylinebytes());
}

QString levelof(const GameState& state, double speed)
{
    return isjisakufolder(state.folder)
        ? customlevel(speed, state.jisaku.levelkankaku.todouble(), state.jisaku.jisakulevel)
        : chooselevel(state.folder, speed);
}

// The interval statistics of the game, kept in the state for the result screen.
void takeintervals(GameState& state, const GameFigures& f)
{
    QList<double> s = f.seimituhitkanbyou;
    s.resize(f.hits + 2);  // the interval after the last keystroke is read as 0
    splitzerointervals(s, f.hits);
    s.resize(f.hits + 1);
    state.seimituhitkanbyou = s;
    state.hitkanbyou = runningmeans(s, f.hits);
    std::tie(state.hitkanbyoutop, state.hitkanbyoubottom) = beststretch(state.hitkanbyou, f.hits);
}

// The saved game's row and everything that follows from it, worked out in
// memory; nothing is written here.
void plansave(const GameState& state, const GameFigures& f, const QDateTime& now, RecordSave& save)
{
    const QDateTime saved(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    ModeRecords& records = save.after.records;
    records = state.records;
    const qint64 n = records.keiken.keikenkaisuu;
    const double speed = state.clearmojisuu / state.segettime * 60;

    SeisekiRow row;
    row.segettime = state.segettime;
    row.score = f.hits;
    row.miss = f.miss;
    row.now = value(saved);
    row.hiraganahit = state.clearmojisuu;
    row.hitkanbyoutop = state.hitkanbyoutop;
    row.hitkanbyoubottom = state.hitkanbyoubottom;
    row.seigoritu = seigoritutext(f.hits, f.miss);
    row.level = levelof(state, speed);
    records.rows.resize(n);
    const qsizetype index = insertionindex(records.rows, speed);
    records.rows.insert(index, row);
    const qint64 newrank = index + 1;

    Keiken& keiken = records.keiken;
    keiken.keikensec += qint64(Int(state.segettime));
    keiken.keikenkaisuu += 1;
    keiken.keikenhit += f.hits;

    RirekiRow history{keiken.keikenkaisuu, state.segettime, row.level, row.hitkanbyoutop, row.hitkanbyoubottom, f.hits,
        f.miss, row.hiraganahit, row.now, newrank, QString()};
    history.rirekinumber = rirekinumberof(history, state.foldernumber);
    save.rirekirow = rirekibytes(history);
    save.temp = tempbytes(row, newrank);
    save.ranked = true;
    save.after.hiraganahit = row.hiraganahit;
    save.after.newrank = newrank;
    save.after.seigoritu = row.seigoritu;
    save.after.level = row.level;
    save.after.statusnumber = statusnumberof(records, state.foldernumber);
}

}  // namespace

void splitzerointervals(QList<double>& s, qint64 hits)
{
    if (s.size() < hits + 2) s.resize(hits + 2);
    for (qint64 k = 1; k <= hits; ++k) {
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
        const qint64 first = k > meanSpan ? k - meanSpan + 1 : 1;
        double sum = 0;
        for (qint64 j = first; j <= k; ++j) sum += s.value(j);
        means[k] = sum / double(k - first + 1);
    }
    return means;
}

std::pair<double, double> beststretch(const QList<double>& means, qint64 hits)
{
    if (hits <= meanSpan) return {0, 0};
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
    const qint64 hundredths = hits * 10000 / (hits + miss);
    return u"%1.%2%"_s.arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar(u'0'));
}

double clockseconds(qint64 clockstart, const QDateTime& now)
{
    const QTime t = now.time();
    qint64 seconds = t.hour() * 3600 + t.minute() * 60 + t.second() - clockstart;
    if (seconds < 0) seconds += secondsPerDay;
    return double(seconds);
}

QString fuseitext(double segettime, double clocksec, const QDateTime& now)
{
    QString text = u"不正な処理がされました。"_s + u"正常な処理でこの画面が出た方は以下の数値と"_s
        + u"お使いのＰＣ情報（OS,CPU,メモリetc)をお知らせください。"_s + u"　　(A)/"_s
        + Format(std::abs(segettime - clocksec), u"0.000"_s) + u"　　(B)/"_s + Format(segettime, u"0.000"_s)
        + u"　　(C)/"_s + Str(clocksec) + u"　　(D)/"_s + now.time().toString(u"HH:mm:ss"_s);
    if (clocksec > 0)
        text += u"　　(E)/"_s + Format(segettime / clocksec, u"0.00"_s);
    else
        text += u"    (E)/成績"_s;
    return text;
}

bool RecordSave::write(QString* error, const std::function<void(qint64, qint64)>& progress) const
{
    RecordTransaction change(folder);
    change.onprogress(progress);
    change.rewrite(folder + u"seimituhitkanbyou.dat"_s, intervals);
    change.rewrite(folder + u"dakenkey.dat"_s, typed);
    if (ranked) {
        const qint64 n = after.records.keiken.keikenkaisuu - 1;
        stagerankcopies(change, folder, after.newrank, n, intervals, typed);
        change.append(folder + u"allrireki.dat"_s, rirekirow);
        change.rewrite(folder + u"temp.dat"_s, temp);
        stagerankingfiles(change, folder, after.records.rows);
        stagekeiken(change, folder, after.records, foldernumber);
    }
    if (change.commit()) return true;
    if (error) *error = recordwritefailedmessage(change.errorstring());
    return false;
}

FinishPlan planfinish(GameState& state, const GameFigures& f)
{
    FinishPlan plan;
    if (!state.playing) return plan;
    state.playing = false;
    checkstatusnumber(state);
    const QDateTime now = appclock().now();
    state.segettime = f.segettime;
    state.clocksec = clockseconds(state.clockstart, now);
    if (std::abs(state.segettime - state.clocksec) > 1) state.fuseiflag = 1;
    takeintervals(state, f);
    state.dakenkeylines = typedtexts(f);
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
    if (state.fuseiflag == 1) {
        plan.outcome = FinishResult::flagged;
        plan.message = fuseitext(state.segettime, state.clocksec, now);
    } else {
        plan.outcome = FinishResult::saved;
        plansave(state, f, now, save);
    }
    plan.writes = true;
    return plan;
}

FinishResult completefinish(GameState& state, FinishPlan&& plan, bool written, const QString& error)
{
    if (!plan.writes) return {plan.outcome, plan.message};
    if (!written) {
        // What the files hold now decides what the window works with.
        loadrecords(state);
        return {FinishResult::notsaved, error};
    }
    if (plan.outcome == FinishResult::saved) {
        SavedGame& after = plan.save.after;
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
    const bool written = !plan.writes || plan.save.write(&error);
    return completefinish(state, std::move(plan), written, error);
}

}  // namespace n7v
