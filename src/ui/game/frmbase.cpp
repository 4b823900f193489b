#include "game/frmbase.h"

#include "game/playsurface.h"
#include "platform/twips.h"

namespace n7v {

frmbase::frmbase(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    buildcontrols();
    setFixedSize(pxSize(widthTwips, heightTwips));
    mediajisakumusic = makeMediaPlayer();
}

frmbase::~frmbase() = default;

}  // namespace n7v
