#include "ui/common/smallwindow.h"

#include "platform/twips.h"
#include "ui/common/windowcontext.h"

namespace n7v {

SmallWindow::SmallWindow(WindowContext& context, QStringView name, QWidget* parent, int widthTwips, int heightTwips)
    : FramedWindow(context, name, parent, context.dialogowner(),
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setFixedSize(pxsize(widthTwips, heightTwips));
}

}  // namespace n7v
