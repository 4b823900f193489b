#pragma once
// The question-line layout window: the player drags six line labels (three
// scrolling lines, three fixed rows) to place the game's question lines, ticks
// "非表示" to hide one, and picks the font face of each of the lines ①②③. OK
// rewrites windowsiti.ini; Cancel and the close box write nothing. The title window
// is locked while it is open.
#include "ui/common/framedwindow.h"

#include <QList>
#include <QString>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace n7v {

// Where the upper thick line stands: a line label's Top is this plus its offset.
constexpr double lineAreaTop = 2400;

// The Top a dragged line label takes: the grabbed point follows the pointer (`y`
// inside the label, grabbed at `start`), but never above 2450 (just below the upper
// thick line) and never so low that the label's bottom passes 7650.
double draggedlinetop(double top, double y, double start, double height);

class frmwindowsitisetting : public FramedWindow {
    Q_OBJECT
public:
    // `parent`: the title window, locked while this window is open.
    frmwindowsitisetting(WindowContext& context, QWidget* parent);

    // The six lines in file order: scrolling ①②③, fixed ①②③.
    QLabel *lblitienglishscroll, *lblitihiraganascroll, *lblitikanjiscroll;
    QLabel *lblitienglishkotei, *lblitihiraganakotei, *lblitikanjikotei;
    QCheckBox *chkenglishscrollunview, *chkhiraganascrollunview, *chkkanjiscrollunview;
    QCheckBox *chkenglishkoteiunview, *chkhiraganakoteiunview, *chkkanjikoteiunview;
    QLabel *lblitienglishscrollhi, *lblitihiraganascrollhi, *lblitikanjiscrollhi;
    QLabel *lblitienglishkoteihi, *lblitihiraganakoteihi, *lblitikanjikoteihi;

    // The three font rows ①②③.
    QLabel *lblfontenglish, *lblfonthiragana, *lblfontkanji;
    QLineEdit *txtfontenglish, *txtfonthiragana, *txtfontkanji;
    QPushButton *cmdfontenglish, *cmdfonthiragana, *cmdfontkanji;
    QString fontenglish, fonthiragana, fontkanji;

    QFrame* lineupper;
    QFrame* linelower;
    QPushButton* cmdderire;
    QPushButton* cmdbreak;

    // Offsets of the six lines in twips: a line label's Top less the upper thick line's.
    // Kept as read until a drag, so OK writes an undragged offset back unchanged (the
    // screen rounds the label's place to pixels).
    std::array<double, 6> lineoffsets{};

    void Form_Load();
    // Mouse on line label `line` (0 to 5, file order); `y` in twips inside the label.
    void lblline_MouseDown(int line, double y);
    void lblline_MouseMove(int line, double y);
    void lblline_MouseUp(int line);
    // The font button of row `row` (0 ①, 1 ②, 2 ③).
    void cmdfont_Click(int row);
    void cmdderire_Click();

    QList<QLabel*> linelabels() const { return linelabels_; }
    QList<QCheckBox*> unviewboxes() const { return unviewboxes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildlegend();
    void buildlines();
    void buildfontrows();
    void placeline(int line, double offset);
    void showfont(int row, const QString& face);

    QList<QLabel*> linelabels_;
    QList<QCheckBox*> unviewboxes_;
    QList<QLabel*> hilabels_;
    std::array<QLabel*, 3> fontlabels_{};
    std::array<QLineEdit*, 3> sampleboxes_{};
    std::array<QString*, 3> fontvalues_{};
    std::array<bool, 6> dragging_{};
    double dragstart_ = 0;
};

}  // namespace n7v
