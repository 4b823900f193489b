#pragma once
// The two history graphs of a mode, without any painting: the kana per minute of
// every saved game, and on the same scale the climb from best to best. Segment i
// of the history joins game i - 1 to game i (segment 1 runs flat at game 1);
// segment j of the updates joins update j - 1 to update j.
#include "core/records/growth.h"
#include "core/records/speedgraph.h"

#include <QList>
#include <QString>

namespace n7v::historybox {
constexpr double left = 840;
constexpr double right = 9240;
constexpr double top = 480;
constexpr double bottom = 3000;
constexpr int historyColour = 0x00FF00;  // green
constexpr int updateColour = 0x800000;  // navy
}  // namespace n7v::historybox

namespace n7v {

class HistoryGraph {
public:
    HistoryGraph(const PlayHistory& history, const Growth& growth);

    // Element i for i = 0..n; element 0 is never drawn, nor anything with fewer than two games.
    const QList<GraphSegment>& history() const { return history_; }
    // Element j for j = 0..kousinkaisuu; elements 0 and 1 are never drawn.
    const QList<GraphSegment>& updates() const { return updates_; }

    QString funkanmojitop() const;  // "0.00"
    QString funkanmojibottom() const;
    QString keikenkaisuu() const { return QString::number(games_); }

private:
    double xof(qint64 game) const;
    double yof(double speed) const;

    qint64 games_ = 0;
    double top_ = 0;
    double bottom_ = 0;
    QList<GraphSegment> history_;
    QList<GraphSegment> updates_;
};

}  // namespace n7v
