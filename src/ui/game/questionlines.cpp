/*
 * For each of the three question lines, builds two rows of 19 cell labels (element 0 a hidden
 * spare), two arrow labels and a scroll marker, all children of the window. The scrolling text is
 * no widget: drawscrolling stores it and asks the canvas to repaint its area, and the canvas calls
 * paint() to erase the area and draw the text. place() positions the widgets and setband gives the
 * band; setcanvas has to come before any repaint can be requested.
 */
#include "ui/game/questionlines.h"

#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/fontsubstitutions.h"

#include <QPainter>
#include <cmath>

namespace n7v {
namespace {

struct LineLook {
    qint64 cellColour;
    qint64 arrowColour;
};
// One look per line, in QuestionLine order: the colour number of the cells' background and of the
// arrows' and marker's text.
constexpr LineLook looks[3] = {{8454143, 16448}, {8421631, 64}, {8454016, 16384}};

// Cell i of a row stands at 3240 + 360 * (i - 1) twips: cell 1 at 3240, cell 18 at 9360; being 375
// wide, neighbours overlap by 15 twips, and the spare cell 0 falls on 2880, the arrows' column.
constexpr int cellLeft = 3240;
constexpr int cellStep = 360;
constexpr int cellSize = 375;
constexpr int arrowLeft = 2880;
const QString rightArrow = QStringLiteral("⇒");
const QString scrollMarker = QStringLiteral("＞");

QFont questionfont(const QString& name, bool bold)
{
    QFont font = windowsfont(name, questionPointSize);
    font.setBold(bold);
    return font;
}

FillLabel* makemarklabel(QWidget* window, const QString& caption, const QColor& colour)
{
    auto* label = new FillLabel(window, caption);
    label->setFont(questionfont(QStringLiteral("ＭＳ ゴシック"), true));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->resize(pxsize(cellSize, cellSize));
    return label;
}

// Rounds to the nearest pixel, halves to the even neighbour.
int roundpixel(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

QRect scrollingband(QuestionLine line, double topTwips)
{
    const int top = roundpixel(topTwips / twipsPerPixel);
    // The left edge is 224 px for every line; the romaji band ends at 441, the others at 513, and
    // each is 29 px high.
    const int right = line == QuestionLine::Romaji ? 441 : 513;
    return QRect(224, top, right - 224, 29);  // right and bottom edges excluded
}

QuestionLines::QuestionLines(QWidget* window)
{
    for (QuestionLine which : allQuestionLines) {
        Line& line = lines_[index(which)];
        const LineLook& look = looks[index(which)];
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i <= cellsPerRow; ++i) {
                auto* cell = new FillLabel(window);
                cell->setAlignment(Qt::AlignCenter);
                cell->setbackcolour(colourfromnumber(look.cellColour));
                cell->resize(pxsize(cellSize, cellSize));
                if (i == 0) cell->hide();  // the spare element lies outside the row
                line.cells[row][i] = cell;
            }
            line.arrows[row]
                = makemarklabel(window, row == 0 ? rightArrow : QString(), colourfromnumber(look.arrowColour));
        }
        line.marker = makemarklabel(window, scrollMarker, colourfromnumber(look.arrowColour));
        // The default font name, which also sets the font on all 38 cells of the line.
        setfontname(which, QStringLiteral("ＭＳ ゴシック"));
    }
}

void QuestionLines::place(QuestionLine which, int scrollTop, int fixedTop)
{
    Line& line = lines_[index(which)];
    line.marker->move(pxpoint(arrowLeft, scrollTop));
    for (int row = 0; row < 2; ++row) {
        // Row 1 stands 360 twips below row 0, one cell step, so the rows overlap by the same 15
        // twips as neighbouring cells.
        const int top = fixedTop + 360 * row;
        for (int i = 0; i <= cellsPerRow; ++i) line.cells[row][i]->move(pxpoint(cellLeft + cellStep * (i - 1), top));
        line.arrows[row]->move(pxpoint(arrowLeft, top));
    }
}

void QuestionLines::setfontname(QuestionLine which, const QString& name)
{
    Line& line = lines_[index(which)];
    line.fontname = name;
    const QFont font = questionfont(name, true);
    for (auto& row : line.cells)
        for (FillLabel* cell : row) cell->setFont(font);
}

QRect QuestionLines::erasedarea(const QRect& band) const { return band.adjusted(-5, -3, 0, 0); }

void QuestionLines::drawscrolling(QuestionLine which, const QString& text)
{
    Line& line = lines_[index(which)];
    // The comparison fails while nothing has been drawn (no value), so the first text always goes
    // through; an unchanged text requests no repaint.
    if (line.drawn == text) return;
    line.drawn = text;
    if (canvas_) canvas_->update(erasedarea(line.band));
}

void QuestionLines::paint(QPainter& painter, const QColor& backcolour) const
{
    for (const Line& line : lines_) {
        // Only lines never given a text are skipped; an empty text still erases its area.
        if (!line.drawn) continue;
        painter.fillRect(erasedarea(line.band), backcolour);
        painter.setPen(Qt::black);
        // The scrolling text uses the line's font name without bold, unlike the cells.
        painter.setFont(questionfont(line.fontname, false));
        painter.drawText(line.band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, *line.drawn);
    }
}

void QuestionLines::setcell(QuestionLine which, int row, int i, const QString& text, bool filled)
{
    FillLabel* cell = lines_[index(which)].cells[row][i];
    cell->setText(text);
    cell->setfilled(filled);
}

void QuestionLines::setarrowrow(QuestionLine which, int row)
{
    Line& line = lines_[index(which)];
    line.arrows[0]->setText(row == 0 ? rightArrow : QString());
    line.arrows[1]->setText(row == 1 ? rightArrow : QString());
}

void QuestionLines::clearrows(QuestionLine which)
{
    // Only elements 1 to 18 are touched; the spare cell stays as made.
    for (int row = 0; row < 2; ++row)
        for (int i = 1; i <= cellsPerRow; ++i) setcell(which, row, i, QString(), false);
    setarrowrow(which, 0);
}

void QuestionLines::blankrows(QuestionLine which, bool withArrow)
{
    Line& line = lines_[index(which)];
    for (int row = 0; row < 2; ++row)
        for (int i = 1; i <= cellsPerRow; ++i) line.cells[row][i]->setText(QString());
    // Unlike clearrows, the fills are kept and the row-1 arrow is left alone.
    if (withArrow) line.arrows[0]->setText(QString());
}

}  // namespace n7v
