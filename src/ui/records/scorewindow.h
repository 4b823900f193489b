#pragma once
// Pieces the record viewers share: a row of labels of a score table and the opaque
// notice that covers a table whose records were edited.
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace n7v {

// Labels of one table column, element e standing at top + 240 e.
template <std::size_t N> using LabelColumn = std::array<QLabel*, N>;

// Makes a column of N labels at `left`, `width` twips wide, the first at `top`;
// numbers are right-aligned, texts (levels, dates) left-aligned.
template <std::size_t N>
LabelColumn<N> makecolumn(QWidget* parent, double left, double top, double width, bool rightAligned = true);
QLabel* makecolumnlabel(QWidget* parent, double left, double top, double width, bool rightAligned);

// A fixed horizontal or vertical grid line of a table, one pixel wide, black.
void makegridline(QWidget* parent, double x1, double y1, double x2, double y2);

// An opaque white label out of view, brought over the table by shownotice().
QLabel* makenotice(QWidget* parent, const QString& text, double left, double top, double width, double height);

template <std::size_t N>
LabelColumn<N> makecolumn(QWidget* parent, double left, double top, double width, bool rightAligned)
{
    LabelColumn<N> column{};
    for (std::size_t e = 0; e < N; ++e) column[e] = makecolumnlabel(parent, left, top + 240.0 * e, width, rightAligned);
    return column;
}

}  // namespace n7v
