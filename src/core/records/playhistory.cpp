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

// A page of the history of `games` games; `game(number)` gives the row of a game
// the page shows.
template <typename Game>
std::array<HistoryRow, historyRowsPerPage> pageof(qint64 page, qint64 games, const Game& game, SpeedUnit unit)
{
    std::array<HistoryRow, historyRowsPerPage> shown;
    for (int r = 1; r <= historyRowsPerPage; ++r) {
        const qint64 position = pagerow(page, historyRowsPerPage, r);
        // A row is filled when the game at its position has a time; it shows the
        // game counted back from the newest.
        if (position > games || !(game(position).segettime > 0)) continue;
        shown[r - 1] = rowof(game(games - (position - 1)), unit);
    }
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
    return pageof(
        page, games(), [this](qint64 number) -> const RirekiRow& { return games_.at(number - 1); }, unit);
}

std::optional<std::array<HistoryRow, historyRowsPerPage>> firsthistorypage(
    const RirekiEnds& ends, qint64 games, int foldernumber, SpeedUnit unit)
{
    const auto trusted = [foldernumber](const RirekiRow& row) { return rirekitrusted(row, foldernumber); };
    if (!ends.read || !std::all_of(ends.oldest.begin(), ends.oldest.end(), trusted)
        || !std::all_of(ends.newest.begin(), ends.newest.end(), trusted))
        return std::nullopt;
    const qint64 firstnewest = games - ends.newest.size() + 1;
    const auto game = [&](qint64 number) -> const RirekiRow& {
        return number >= firstnewest ? ends.newest.at(number - firstnewest) : ends.oldest.at(number - 1);
    };
    return pageof(0, games, game, unit);
}

}  // namespace n7v
