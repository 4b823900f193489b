#include "core/records/rankingrow.h"

#include "core/common/numbertext.h"

namespace n7v {

namespace {

const QString perMinutePattern = QStringLiteral("0.00");
const QString secondsPattern = QStringLiteral("0.000");

// count / seconds per minute, or nothing when there is no time to divide by.
QString countperminute(double count, double seconds)
{
    return seconds > 0 ? Format(count / seconds * 60, perMinutePattern) : QString();
}

}  // namespace

// Keystrokes per minute need a game that took time; seconds per keystroke show
// the stored best and worst intervals even then, since they divide nothing.
SpeedCells speedcells(const SeisekiRow& row, SpeedUnit unit)
{
    if (unit == SpeedUnit::SecondsPerKey) {
        const bool timed = row.segettime > 0 && row.score > 0;
        return {timed ? Format(row.segettime / double(row.score), secondsPattern) : QString(),
            Format(row.hitkanbyoutop, secondsPattern), Format(row.hitkanbyoubottom, secondsPattern)};
    }
    if (row.segettime <= 0) return {};
    return {countperminute(double(row.score), row.segettime), perminutetext(row.hitkanbyoutop),
        perminutetext(row.hitkanbyoubottom)};
}

RankingRowText rankingrowtext(const SeisekiRow& row, SpeedUnit unit)
{
    const SpeedCells speeds = speedcells(row, unit);
    RankingRowText t;
    t.funkanmoji = countperminute(double(row.hiraganahit), row.segettime);
    t.segettime = Format(row.segettime, secondsPattern);
    t.level = row.level;
    t.hitkanbyouh = speeds.average;
    t.hitkanbyoutop = speeds.best;
    t.hitkanbyoubottom = speeds.worst;
    t.score = plaintext(row.score);
    t.miss = plaintext(row.miss);
    t.seigoritu = row.seigoritu;
    t.now = value(row.now).totext();
    return t;
}

}  // namespace n7v
