#include "ui/title/frmabout.h"

#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/windowframe.h"

#include <QLabel>

#include <algorithm>

namespace n7v {

frmabout::frmabout(WindowContext& context, QWidget* title)
    : SmallWindow(context, frameof<frmabout>(), title, 4545, 3045)
{
    imgicon = new QLabel(this);
    placetwips(*imgicon, 120, 960, 720, 720);
    imgicon->setPixmap(windowIcon().pixmap(pxsize(720, 720)));
    lbltitle = makelabel(this, QStringLiteral("N7V"), 1200, 1080);
    // The version stands a blank after the name: at 1560 twips, where a name of
    // the designed width ends, this name's last letter would touch it.
    const int versionLeft = std::max(1560,
        lbltitle->x() * twipsPerPixel + twips(lbltitle->width())
            + twips(lbltitle->fontMetrics().horizontalAdvance(u' ')));
    lblversion = makelabel(this, QStringLiteral("ver1.0β15.2"), versionLeft, 1080);
}

}  // namespace n7v
