#pragma once
// The drawing layer of the play screen: lies over the background picture and under
// every label, and paints the scrolling question lines and the hand-boundary line.
#include <QWidget>

namespace n7v {

class QuestionLines;
class KeyboardGuide;

class PlaySurface : public QWidget {
public:
    PlaySurface(QWidget* window, const QuestionLines& lines, const KeyboardGuide& guide);
    void setbackcolour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QuestionLines& lines_;
    const KeyboardGuide& guide_;
    QColor backColour_;
};

}  // namespace n7v
