#pragma once
// The graph area of the score windows: the five keystroke-speed series of one
// game painted from the graph model, the grid with its keystroke counts, the
// axis, average and legend labels, the row of sixths under the box, and the
// tooltip with its cursor line and markers while the mouse is over the box.
// Everything is placed in twips of this area.
#include "core/records/speedgraph.h"

#include <QWidget>

#include <array>

class QLabel;

namespace n7v {

class SpeedGraphView : public QWidget {
    Q_OBJECT
public:
    explicit SpeedGraphView(QWidget* parent = nullptr);

    // Sets every label and segment from the game's graph and repaints.
    void setgraph(const SpeedGraph& graph);
    const SpeedGraph& graph() const { return graph_; }

    // The row of sixths: the heading with the speeds (the load's view) or with the seconds.
    void showsixthspeeds();
    void showsixthseconds();

    // Moves the dot and the text of a series' legend entry.
    void movelegendentry(GraphSeries series, double left, double top);

    // Controls with the names of the layout, for the windows and their tests.
    QLabel* lblhitkanbyoutop;
    QLabel* lblhitkanbyoubottom;
    QLabel* lblhhitkanbyou;
    QLabel* lblsegettime2;
    std::array<QLabel*, 7> lblbyoutikuseki6{};  // (0) heading, (1)..(6) the sixths
    std::array<QLabel*, 7> lbl10daken{};  // (1)..(6) keystroke counts at the sixth ends; (0) unused
    QLabel* lbltooltip;
    std::array<QLabel*, 5> markers{};  // in the order of allGraphSeries
    std::array<QLabel*, 5> legenddots{};  // in the order of allGraphSeries
    std::array<QLabel*, 5> legendtexts{};

    bool tooltipshown() const;
    double cursorx() const { return cursorX_; }  // twips; valid while the tooltip is shown

signals:
    // Any label of the row of sixths was clicked.
    void sixthrowclicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void buildlabels();
    void buildlegend();
    void buildtooltip();
    void showtooltipat(double x, double y);
    void hidetooltip();

    SpeedGraph graph_{SpeedGraphInput{}};
    bool cursorShown_ = false;
    double cursorX_ = 0;
};

}  // namespace n7v
