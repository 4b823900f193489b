#pragma once
// The three question lines of the play screen (romaji, hiragana, display text), each
// shown as a scrolling line drawn into a band of the window and as two fixed rows of
// 18 cells with an arrow on the active row.
#include "ui/common/filllabel.h"

#include <QRect>
#include <array>
#include <optional>

class QPainter;

namespace n7v {

enum class QuestionLine { Romaji = 0, Hiragana = 1, Display = 2 };
constexpr std::array<QuestionLine, 3> allQuestionLines
    = {QuestionLine::Romaji, QuestionLine::Hiragana, QuestionLine::Display};

constexpr int cellsPerRow = 18;
constexpr double questionPointSize = 15.75;

class QuestionLines {
public:
    explicit QuestionLines(QWidget* window);
    // The widget the scrolling lines are painted on (it calls paint()).
    void setcanvas(QWidget* canvas) { canvas_ = canvas; }

    // Places a line: its scrolling band and marker at `scrollTop` twips, its rows at
    // `fixedTop` and `fixedTop` + 360.
    void place(QuestionLine line, int scrollTop, int fixedTop);
    QRect band(QuestionLine line) const { return lines_[index(line)].band; }
    void setband(QuestionLine line, const QRect& pixels) { lines_[index(line)].band = pixels; }
    void setfontname(QuestionLine line, const QString& name);
    QString fontname(QuestionLine line) const { return lines_[index(line)].fontname; }

    // Erases the band (5 pixels further left and 3 higher than the text) and draws text.
    void drawscrolling(QuestionLine line, const QString& text);
    std::optional<QString> scrollingtext(QuestionLine line) const { return lines_[index(line)].drawn; }
    void paint(QPainter& painter, const QColor& backcolour) const;

    FillLabel* cell(QuestionLine line, int row, int i) const { return lines_[index(line)].cells[row][i]; }
    FillLabel* arrow(QuestionLine line, int row) const { return lines_[index(line)].arrows[row]; }
    FillLabel* marker(QuestionLine line) const { return lines_[index(line)].marker; }
    void setcell(QuestionLine line, int row, int i, const QString& text, bool filled);
    // The arrow "⇒" beside `row`, none beside the other row; -1 blanks both.
    void setarrowrow(QuestionLine line, int row);
    // Blank and unfilled cells, with the arrow on row 0.
    void clearrows(QuestionLine line);
    // Empty captions in the 36 cells (and the row-0 arrow when `withArrow`).
    void blankrows(QuestionLine line, bool withArrow);

private:
    struct Line {
        QRect band;
        QString fontname;
        std::optional<QString> drawn;
        std::array<std::array<FillLabel*, cellsPerRow + 1>, 2> cells{};  // element 0 is a spare
        std::array<FillLabel*, 2> arrows{};
        FillLabel* marker = nullptr;
    };
    static int index(QuestionLine line) { return static_cast<int>(line); }
    QRect erasedarea(const QRect& band) const;

    QWidget* canvas_ = nullptr;
    std::array<Line, 3> lines_;
};

// Band of a scrolling line, in pixels, for a line at `topTwips`.
QRect scrollingband(QuestionLine line, double topTwips);

}  // namespace n7v
