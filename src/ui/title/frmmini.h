#pragma once
// The small-window mode window: switches the mode on or off and sets the caption
// shown while it is on; OK saves both in mini.ini and reports them to the owner
// (`minisaved`), which at once takes the small-window icon and caption (or its normal
// icon back).
#include "core/common/settings.h"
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
    // `title` is the window it locks.
    frmmini(WindowContext& context, QWidget* title);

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

signals:
    void minisaved(const MiniSettings& mini);

private:
    void buildcontrols();
};

}  // namespace n7v
