/*
 * Keeps the title's caption and icon for windows opened later, and signals both to the frame.
 */
#include "ui/common/windowcontext.h"

namespace n7v {

void WindowContext::settitleface(const QString& caption, const QIcon& icon)
{
    titlecaption_ = caption;
    titleicon_ = icon;
    hastitleicon_ = true;
    emit frameiconchanged(icon);
    emit framecaptionchanged(caption);
}

}  // namespace n7v
