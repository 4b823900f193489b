#include "core/records/playhistory.h"

#include "core/common/numbertext.h"
#include "core/game/recordset.h"

namespace n7v {

namespace {

HistoryGame gameof(const RirekiRow& row)
{
    HistoryGame game{row, std::nullopt, std::nullopt};
    if (row.score != 0) game.hitkanbyouh = row.segettime / row.score;
    if (row.segettime != 0) game.funkanmoji = row.hiraganahit / row.segettime * 60;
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
    shown.nowrireki = r.now.toText();
    return shown;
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

PlayHistory::PlayHistory(const QList<RirekiRow>& rows, int foldernumber)
{
    games_.reserve(rows.size());
    // Each row is checked against its own values: in a file the game wrote, a
    // row's game number is its position, so this is the same test as looking the
    // row up by its number, and a row with a wrong number cannot borrow another's.
    for (const RirekiRow& row : rows) {
        if (!fuseiflag_ && !rirekitrusted(row, foldernumber)) {
            fuseiflag_ = true;
            firstFailed_ = row.kaisuu;
        }
        games_.append(gameof(row));
    }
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
