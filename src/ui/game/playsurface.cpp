/*
 * Paints the question lines' scrolling text and then the keyboard guide's boundary segments,
 * converted from twips to pixels, on a widget that ignores the mouse and never takes focus.
 */
#include "ui/game/playsurface.h"

#include "platform/twips.h"
#include "ui/common/keyboardguide.h"
#include "ui/game/questionlines.h"

#include <QPainter>

namespace n7v {

PlaySurface::PlaySurface(QWidget* window, const QuestionLines& lines, const KeyboardGuide& guide)
    : QWidget(window)
    , lines_(lines)
    , guide_(guide)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PlaySurface::setbackcolour(const QColor& colour)
{
    backColour_ = colour;
    update();
}

void PlaySurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The guide's segments are drawn after the text, so they lie over it.
    lines_.paint(painter, backColour_);
    painter.setPen(QPen(Qt::black, 1));
    for (const QLine& line : guide_.boundarylines())
        painter.drawLine(pxpoint(line.x1(), line.y1()), pxpoint(line.x2(), line.y2()));
}

}  // namespace n7v
