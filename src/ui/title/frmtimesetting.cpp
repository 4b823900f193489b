/*
 * Window for the start countdown setting: the constructor builds the controls, then Form_Load
 * fills the entry box with the saved value, so the box must exist first. The confirm button writes
 * the entered number and closes; the cancel button and Escape close without writing.
 */
#include "ui/title/frmtimesetting.h"

#include "core/common/numbertext.h"
#include "core/common/settings.h"
#include "ui/common/controls.h"
#include "ui/common/windowframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace n7v {

frmtimesetting::frmtimesetting(WindowContext& context, QWidget* title)
    : SmallWindow(context, frameof<frmtimesetting>(), title, 6315, 4230)
{
    cmddesire = makebutton(this, QStringLiteral("決定(&O)"), 3000, 3600, dialogButtonWidthTwips);
    cmdreturn = makebutton(this, QStringLiteral("キャンセル(&C)"), 4680, 3600, dialogButtonWidthTwips);
    Label1 = makelabel(this, QStringLiteral("開始カウントの設定"), 480, 720);
    Label3 = makelabel(this, QStringLiteral("（1～9までの整数を入れてください）"), 840, 1440);
    // The "1" is replaced at once by the saved value in Form_Load.
    txtstarttimekankaku = new QLineEdit(QStringLiteral("1"), this);
    placetwips(*txtstarttimekankaku, 2040, 1920, 735, 375);
    Label4 = makelabel(this, QStringLiteral("秒後にスタート"), 2880, 2040);
    setcancelbutton(cmdreturn);
    connect(cmdreturn, &QPushButton::clicked, this, &FramedWindow::cancel);
    connect(cmddesire, &QPushButton::clicked, this, &frmtimesetting::cmddesire_Click);
    Form_Load();
    cmddesire->setFocus();
}

void frmtimesetting::Form_Load() { txtstarttimekankaku->setText(Str(readtimesetting().starttimekankaku)); }

void frmtimesetting::cmddesire_Click()
{
    QString error;
    // The typed text goes through Val and clampcountdown before it is written. A failed write
    // shows the error and returns, so the window stays open with the entry unchanged.
    if (!writetimesetting(TimeSettings{clampcountdown(Val(txtstarttimekankaku->text()))}, &error))
        return showwriteerror(error);
    // Reached only after a successful write.
    Form_Unload();
    close();
}

}  // namespace n7v
