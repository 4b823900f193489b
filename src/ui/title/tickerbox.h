#pragma once
// The text box of the tip ticker: a one-line text box to look at, built for
// scrolling. The text is laid out and drawn into an image once, and each step of
// the ticker moves it on by a character, so a step neither shapes nor draws the
// text again: it copies the rows of the box's text line from that image straight
// into the window (a repaint where another widget lies over the line), and
// nothing behind the line is painted again. It draws like a QLineEdit that is
// given each step's text (frame, margins, and the end of a text too long for the
// box kept in view, as a line edit keeps its cursor in view), but it takes no
// typing: the ticker would overwrite anything typed within 300 ms anyway.
//
//   TickerBox box(50, parent);         // shows at most 50 characters
//   box.showtext(tickertext);          // the first 50 characters of the text
//   box.showtext(tickertext.mid(1));   // scrolls: no new layout
#include <QString>
#include <QWidget>

class QStyleOptionFrame;

namespace n7v {

class TickerLine;

class TickerBox : public QWidget {
    Q_OBJECT
public:
    explicit TickerBox(int viewlength, QWidget* parent = nullptr);

    // Shows the first `viewlength` characters of `text` (all of it when shorter).
    void showtext(const QString& text);
    // The characters in view.
    QString text() const;
    // The width in pixels of the line the text scrolls in: a view wider than it
    // pushes its first characters out at the left, as a line edit does.
    int linewidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStyleOptionFrame paneloption() const;
    QRect contentsrect() const;  // inside the frame
    QRect linerect() const;  // inside the margins
    void placeline();

    TickerLine* line_;
};

}  // namespace n7v
