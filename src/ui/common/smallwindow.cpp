/*
 * Builds a fixed-size dialog owned by the context's dialog owner, showing only a title and close
 * box, with its size given in twips.
 */
#include "ui/common/smallwindow.h"

#include "platform/twips.h"
#include "ui/common/windowcontext.h"

namespace n7v {

SmallWindow::SmallWindow(
    WindowContext& context, const NamedFrame& frame, QWidget* parent, int widthTwips, int heightTwips)
    : FramedWindow(context, frame, parent, context.dialogowner(),
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setFixedSize(pxsize(widthTwips, heightTwips));
}

}  // namespace n7v
