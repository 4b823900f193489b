#pragma once
// The about box: the program's icon (the title window's, whichever it is now), name
// and version; closed by its close box.
#include "ui/common/smallwindow.h"

class QLabel;

namespace n7v {

class frmabout : public SmallWindow {
    Q_OBJECT
public:
    // `title` is the window it locks.
    frmabout(WindowContext& context, QWidget* title);

    QLabel* imgicon;
    QLabel* lbltitle;
    QLabel* lblversion;
};

}  // namespace n7v
