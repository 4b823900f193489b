#pragma once
// The ending: the credits scroll up one step a second for 255 seconds while the ending
// tune plays, then a closing label replaces them. The steps follow the clock, not the
// count of timer events, from the moment the window is first shown, so the player sees
// the first step and every one after it, and the closing label shows 255 seconds later.
// The tune starts when its player is ready; the credits never wait for it. It locks the
// password screen that opened it and lies over it.
//
//   (new frmending(context, *passwordscreen))->show();
#include "core/title/endingcredits.h"
#include "platform/mediacommands.h"
#include "ui/common/framedwindow.h"

#include <QTimer>

class QLabel;
class QPushButton;

namespace n7v {

class frmending : public FramedWindow {
    Q_OBJECT
public:
    frmending(WindowContext& context, QWidget& passwordscreen);

    QLabel* Label1;  // the credits
    QLabel* Label2;  // the closing label
    QTimer Timer1;
    QPushButton* Command2;  // pause, out of view but first to take the focus
    QPushButton* Command3;  // stop, out of view
    QPushButton* cmdreturn;

    CreditsScroll scroll;

    void Form_Load();
    void Timer1_Timer();
    void Command2_Click();
    void Command3_Click();
    void cmdreturn_Click();
    // Closes the tune and frees the password screen (also on the close box).
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The first showing starts the credits' clock and timer.
    void startcredits();

    MediaCommands media_;
    bool started_ = false;
    qint64 startedMs_ = 0;  // the clock when the credits started
};

}  // namespace n7v
