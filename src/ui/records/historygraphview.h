#pragma once
// The history graphs of the play history window: the box, the kana per minute of
// every game (green) and the climb from best to best (navy), painted from the
// window-free graph model in twips of the window. It lets the mouse through.
#include "core/records/historygraph.h"

#include <QList>
#include <QWidget>

namespace n7v {

class HistoryGraphView : public QWidget {
    Q_OBJECT
public:
    explicit HistoryGraphView(QWidget* parent = nullptr);

    void setsegments(const QList<GraphSegment>& history, const QList<GraphSegment>& updates);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<GraphSegment> history_;
    QList<GraphSegment> updates_;
};

}  // namespace n7v
