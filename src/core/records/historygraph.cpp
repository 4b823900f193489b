/*
 * Lays out the two history graphs as line segments in twips. It first finds the slowest and
 * fastest game speed, which fix the shared vertical scale. It then builds one segment per game and
 * one per record update, each running from the previous point to its own. Segment lists are sized
 * so that an index equals a game or update number.
 */
#include "core/records/historygraph.h"

#include "core/common/numbertext.h"

#include <algorithm>

namespace n7v {

HistoryGraph::HistoryGraph(const PlayHistory& history, const Growth& growth)
    : games_(history.games())
{
    const QList<RirekiRow>& games = history.list();
    if (!games.isEmpty()) top_ = bottom_ = funkanmojiorzero(games.constFirst());
    for (const RirekiRow& g : games) {
        top_ = std::max(top_, funkanmojiorzero(g));
        bottom_ = std::min(bottom_, funkanmojiorzero(g));
    }
    // One extra element so index i is game i; with fewer than two games all stay default and
    // undrawn.
    history_.resize(games_ + 1);
    updates_.resize(growth.kousinkaisuu() + 1);
    if (games_ < 2) return;

    const double first = yof(funkanmojiorzero(games.constFirst()));
    // Game 1 has no predecessor, so its segment runs flat from x of game 0.
    history_[1] = {xof(0), first, xof(1), first, true};
    for (qint64 i = 2; i <= games_; ++i)
        history_[i] = {
            xof(i - 1), yof(funkanmojiorzero(games.at(i - 2))), xof(i), yof(funkanmojiorzero(games.at(i - 1))), true};
    const QList<Update>& u = growth.updates();
    // Update segments start at 2, joining update j - 1 to update j at their games' positions.
    for (qsizetype j = 2; j < updates_.size(); ++j)
        updates_[j] = {xof(u.at(j - 2).kaisuu), yof(u.at(j - 2).funkanmoji), xof(u.at(j - 1).kaisuu),
            yof(u.at(j - 1).funkanmoji), true};
}

double HistoryGraph::xof(qint64 game) const
{
    // Game 0 sits on the left edge, game n on the right; with 10 games, game 5 is at 840 + 5 *
    // 8400 / 10 = 5040.
    return historybox::left + game * (historybox::right - historybox::left) / games_;
}

// Games of equal speed all lie on the bottom edge, as the slowest, so the graph
// of a history without any change is a flat line there.
double HistoryGraph::yof(double speed) const
{
    if (top_ == bottom_) return historybox::bottom;
    return historybox::bottom - (historybox::bottom - historybox::top) * (speed - bottom_) / (top_ - bottom_);
}

QString HistoryGraph::funkanmojitop() const { return Format(top_, QStringLiteral("0.00")); }
QString HistoryGraph::funkanmojibottom() const { return Format(bottom_, QStringLiteral("0.00")); }

}  // namespace n7v
