#pragma once
// The play history of a mode: every saved game in the order it was played, each
// row checked against its check number, shown newest first, ten games a page.
#include "core/game/records.h"
#include "core/game/recordset.h"
#include "core/records/scorepages.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace n7v {

inline constexpr int historyRowsPerPage = 10;
inline constexpr qint64 historyLastPage = 5000;

// The page buttons under page `page` of a history of `games` games.
inline PageButtons historybuttons(qint64 page, qint64 games)
{
    return pagebuttons(page, games, historyRowsPerPage, historyLastPage);
}

// The speeds of one game of the history, worked out from its row when asked for:
// the rows are kept as read, so that a long history is held once.
// Seconds per keystroke; none without keystrokes.
std::optional<double> hitkanbyouh(const RirekiRow& game);
// Kana per minute; none without time.
std::optional<double> funkanmoji(const RirekiRow& game);
// Kana per minute where a number is needed: a game of no time counts as 0.
inline double funkanmojiorzero(const RirekiRow& game) { return funkanmoji(game).value_or(0); }

struct HistoryRow {
    QString rireki, funkanmojirireki, segettimerireki, levelrireki;
    QString hitkanbyouhrireki, hitkanbyoutoprireki, hitkanbyoubottomrireki;
    QString scorerireki, missrireki, rankrireki, nowrireki;
};

class PlayHistory {
public:
    // `rows` are the history rows 1..n as read, taken over rather than copied; each
    // is checked with the mode's folder number.
    PlayHistory(QList<RirekiRow> rows, int foldernumber);

    qint64 games() const { return games_.size(); }
    const QList<RirekiRow>& list() const { return games_; }
    // Set when any row fails its check.
    bool fuseiflag() const { return fuseiflag_; }
    // The game number of the first row that failed, 0 when none did.
    qint64 firstfailedgame() const { return firstFailed_; }

    std::array<HistoryRow, historyRowsPerPage> page(qint64 page, SpeedUnit unit) const;
    PageButtons buttons(qint64 page) const { return historybuttons(page, games()); }

private:
    QList<RirekiRow> games_;
    bool fuseiflag_ = false;
    qint64 firstFailed_ = 0;
};

// The first page of a history of `games` games, made from only the rows it shows
// (the ends readrireki hands ahead, a page of rows at each end), as PlayHistory::page(0) makes
// it from them all; none when any of these rows fails its check.
std::optional<std::array<HistoryRow, historyRowsPerPage>> firsthistorypage(
    const RirekiEnds& ends, qint64 games, int foldernumber, SpeedUnit unit);

// A number in a pattern that prints no digit before the point below 1: ".50".
QString formatnoleadingzero(double number, const QString& pattern);

}  // namespace n7v
