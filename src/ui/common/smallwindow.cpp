#include "ui/common/smallwindow.h"

#include "platform/twips.h"
#include "ui/common/windowframe.h"

namespace n7v {

SmallWindow::SmallWindow(QStringView name, QWidget* parent, int widthTwips, int heightTwips)
    : FramedWindow(name, parent, dialogowner(),
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setFixedSize(pxSize(widthTwips, heightTwips));
}

}  // namespace n7v
