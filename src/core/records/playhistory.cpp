#include "core/records/playhistory.h"

#include "core/common/numbertext.h"
#include "core/game/recordset.h"

#include <algorithm>
#include <future>
#include <vector>

namespace n7v {

namespace {

HistoryRow rowof(const RirekiRow& r, SpeedUnit unit)
{
    HistoryRow shown;
    shown.rireki = QString::number(r.kaisuu);
    if (const auto speed = funkanmoji(r)) shown.funkanmojirireki = formatnoleadingzero(*speed, QStringLiteral(".00"));
    shown.segettimerireki = formatnoleadingzero(r.segettime, QStringLiteral(".000"));
    shown.levelrireki = r.level;
    if (const auto speed = hitkanbyouh(r)) shown.hitkanbyouhrireki = speedtext(*speed, unit);
    shown.hitkanbyoutoprireki = speedtext(r.hitkanbyoutop, unit);
    shown.hitkanbyoubottomrireki = speedtext(r.hitkanbyoubottom, unit);
    shown.scorerireki = QString::number(r.score);
    shown.missrireki = QString::number(r.miss);
    shown.rankrireki = QString::number(r.rank);
    shown.nowrireki = r.now.totext();
    return shown;
}

// The index of the first row that fails its check, or rows.size(). Each row is
// checked against its own values: in a file the game wrote, a row's game number
// is its position, so this is the same test as looking the row up by its number,
// and a row with a wrong number cannot borrow another's. A long history is
// checked in slices side by side.
qsizetype firstuntrusted(const QList<RirekiRow>& rows, int foldernumber)
{
    constexpr qsizetype sliceRows = 8192;
    std::vector<std::future<qsizetype>> slices;
    for (qsizetype begin = 0; begin < rows.size(); begin += sliceRows) {
        const qsizetype end = std::min(begin + sliceRows, rows.size());
        slices.push_back(std::async(std::launch::async, [&rows, foldernumber, begin, end] {
            for (qsizetype i = begin; i < end; ++i)
                if (!rirekitrusted(rows.at(i), foldernumber)) return i;
            return end;
        }));
    }
    for (std::size_t s = 0; s < slices.size(); ++s) {
        const qsizetype stop = slices[s].get();
        const qsizetype end = std::min(qsizetype(s + 1) * sliceRows, rows.size());
        if (stop < end) return stop;
    }
    return rows.size();
}

}  // namespace

std::optional<double> hitkanbyouh(const RirekiRow& game)
{
    if (game.score == 0) return std::nullopt;
    return game.segettime / double(game.score);
}

std::optional<double> funkanmoji(const RirekiRow& game)
{
    if (game.segettime == 0) return std::nullopt;
    return double(game.hiraganahit) / game.segettime * 60;
}

QString formatnoleadingzero(double number, const QString& pattern)
{
    const QString pointPattern = pattern.startsWith(u'.') ? u'0' + pattern : pattern;
    QString text = Format(number, pointPattern);
    if (text.startsWith(u"0."))
        text.remove(0, 1);
    else if (text.startsWith(u"-0."))
        text.remove(1, 1);
    return text;
}

PlayHistory::PlayHistory(QList<RirekiRow> rows, int foldernumber)
    : games_(std::move(rows))
{
    const qsizetype failed = firstuntrusted(games_, foldernumber);
    fuseiflag_ = failed < games_.size();
    if (fuseiflag_) firstFailed_ = games_.at(failed).kaisuu;
}

std::array<HistoryRow, historyRowsPerPage> PlayHistory::page(qint64 page, SpeedUnit unit) const
{
    std::array<HistoryRow, historyRowsPerPage> shown;
    const qint64 n = games();
    for (int r = 1; r <= historyRowsPerPage; ++r) {
        const qint64 position = pagerow(page, historyRowsPerPage, r);
        // A row is filled when the game at its position has a time; it shows the
        // game counted back from the newest.
        if (position > n || !(games_.at(position - 1).segettime > 0)) continue;
        const qint64 k = n - (position - 1);
        shown[r - 1] = rowof(games_.at(k - 1), unit);
    }
    return shown;
}

}  // namespace n7v
