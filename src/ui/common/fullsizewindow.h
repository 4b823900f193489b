#pragma once
// A full-size window that locks the window it lies over: it runs its frame steps
// (lock, place over the parent, icon, caption, play background) when it is built
// and frees its parent however it closes (return button, Esc, the close box). Esc
// presses the button given to setcancelbutton(). Closing destroys it (the window is
// unloaded).
//
//   class frmpassword : public FullSizeWindow {
//       explicit frmpassword(QWidget& title) : FullSizeWindow(u"frmpassword", title) { ... }
//   };
#include <QPointer>
#include <QStringView>
#include <QWidget>

class QLabel;
class QPushButton;

namespace n7v {

class FullSizeWindow : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's row of the frame table; `parent` the window it locks.
    FullSizeWindow(QStringView name, QWidget& parent);

    QLabel* imghaikei;

    // Frees the parent (called again by the close, which is harmless).
    virtual void Form_Unload();

protected:
    void setcancelbutton(QPushButton* button);
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> lockedParent_;
};

}  // namespace n7v
