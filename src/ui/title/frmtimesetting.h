#pragma once
// The countdown window: the seconds (1 to 9) the game window counts down after Start,
// saved in timesetting.ini on OK.
#include "ui/common/smallwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace n7v {

class frmtimesetting : public SmallWindow {
    Q_OBJECT
public:
    // `title` is the window it locks.
    frmtimesetting(WindowContext& context, QWidget* title);

    QLabel* Label1;
    QLabel* Label3;
    QLineEdit* txtstarttimekankaku;
    QLabel* Label4;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

    void Form_Load();
    void cmddesire_Click();
};

}  // namespace n7v
