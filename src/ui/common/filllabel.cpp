/*
 * Keeps a QLabel transparent unless it is filled. The back colour is stored in the palette's
 * Window role, which Qt paints only while autoFillBackground is on, and setfilled switches that on
 * and off.
 */
#include "ui/common/filllabel.h"

namespace n7v {

FillLabel::FillLabel(QWidget* parent, const QString& caption)
    : QLabel(caption, parent)
{
    setAutoFillBackground(false);
}

void FillLabel::setbackcolour(const QColor& colour)
{
    if (colour == backColour_) return;
    backColour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void FillLabel::setfilled(bool filled)
{
    if (filled == filled_) return;
    filled_ = filled;
    setAutoFillBackground(filled);
    update();
}

void FillLabel::setbordered(bool bordered)
{
    setFrameStyle(bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

}  // namespace n7v
