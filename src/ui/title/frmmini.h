#pragma once
// The small-window mode window: switches the mode on or off and sets the caption
// shown while it is on; OK saves both in mini.ini and at once gives the title window
// and the frame the small-window icon and caption (or the normal icon back).
#include "ui/common/smallwindow.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace n7v {

class frmmini : public SmallWindow {
    Q_OBJECT
public:
    frmmini();

    QLabel* Label1;
    QCheckBox* chkminiari;
    QLabel* Label9;
    QLabel* Label8;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label5;
    QLabel* Label3;
    QLabel* imageminiicon;
    QLabel* Label4;
    QLabel* Label2;
    QLineEdit* txtminicaption;
    QPushButton* cmddecide;
    QPushButton* cmdreturn;

    qint64 miniari = 0;
    QString minicaption;

    void Form_Load();
    void cmddecide_Click();
    void cmdreturn_Click();

private:
    void buildControls();
};

}  // namespace n7v
