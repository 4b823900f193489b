#include "core/records/playhistory.h"

#include "core/common/numbertext.h"
#include "core/game/recordset.h"

#include <algorithm>
#include <future>
#include <vector>

namespace n7v {

namespace {

HistoryGame gameof(RirekiRow&& row)
{
    HistoryGame game{std::move(row), std::nullopt, std::nullopt};
    const RirekiRow& r = game.row;
    if (r.score != 0) game.hitkanbyouh = r.segettime / r.score;
    if (r.segettime != 0) game.funkanmoji = r.hiraganahit / r.segettime * 60;
    return game;
}

HistoryRow rowof(const HistoryGame& game, SpeedUnit unit)
{
    const RirekiRow& r = game.row;
    HistoryRow shown;
    shown.rireki = QString::number(r.kaisuu);
    if (game.funkanmoji) shown.funkanmojirireki = formatnoleadingzero(*game.funkanmoji, QStringLiteral(".00"));
    shown.segettimerireki = formatnoleadingzero(r.segettime, QStringLiteral(".000"));
    shown.levelrireki = r.level;
    if (game.hitkanbyouh) shown.hitkanbyouhrireki = speedtext(*game.hitkanbyouh, unit);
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
{
    const qsizetype failed = firstuntrusted(rows, foldernumber);
    fuseiflag_ = failed < rows.size();
    if (fuseiflag_) firstFailed_ = rows.at(failed).kaisuu;
    games_.reserve(rows.size());
    for (RirekiRow& row : rows) games_.append(gameof(std::move(row)));
}

std::array<HistoryRow, historyRowsPerPage> PlayHistory::page(qint64 page, SpeedUnit unit) const
{
    std::array<HistoryRow, historyRowsPerPage> shown;
    const qint64 n = games();
    for (int r = 1; r <= historyRowsPerPage; ++r) {
        const qint64 position = pagerow(page, historyRowsPerPage, r);
        // A row is filled when the game at its position has a time; it shows the
        // game counted back from the newest.
        if (position > n || !(games_.at(position - 1).row.segettime > 0)) continue;
        const qint64 k = n - (position - 1);
        shown[r - 1] = rowof(games_.at(k - 1), unit);
    }
    return shown;
}

}  // namespace n7v
