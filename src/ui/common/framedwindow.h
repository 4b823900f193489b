#pragma once
// What every settings window shares, small or full-size: it runs its frame steps
// (lock, placement, icon, caption, and unless it paints its own, the play
// background) when it is built, frees its parent however it closes (OK, cancel or
// the close box) and tells its owner through signals. Esc presses the button
// given to setcancelbutton(), Enter the button that has the focus, and only while the
// window holds the focus; a cancel button that only closes connects to cancel().
// Closing destroys it (the window is unloaded).
//
//   auto* window = new frmkeysetting(context, title);
//   connect(window, &FramedWindow::saved, ...);   // OK wrote the window's file
//   window->show();
#include "ui/common/frametable.h"
#include "ui/common/windowcontext.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace n7v {

class FramedWindow : public QWidget {
    Q_OBJECT
public:
    enum Background { standardBackground, ownBackground };

    QLabel* imghaikei;

    // Frees the parent (called again by the close, which is harmless).
    void Form_Unload();
    // Closes without saving: the cancel button's click, Esc and the close box.
    void cancel();

    // Shown when OK could not save: the window stays open and nothing else changes.
    QLabel* lblwriteerror;

signals:
    void saved();  // OK wrote the window's file; the window closes next
    void closed();  // the window is gone, by whatever way

protected:
    // `frame` is the window's row of the frame table (frameof<frmX>()); `parent` the
    // window it locks or is placed on; `owner` its Qt parent with `flags` (a full-size
    // window is moved into the frame by its row).
    FramedWindow(WindowContext& context, const NamedFrame& frame, QWidget* parent, QWidget* owner,
        Qt::WindowFlags flags, Background background = standardBackground);

    // What the window shares with the program's other windows (and hands to those it opens).
    WindowContext& context() const { return context_; }

    void setcancelbutton(QPushButton* button);
    // The control that has the focus whenever the window shows (OK, first in the tab order).
    void setfirstfocus(QWidget* control);
    void showwriteerror(const QString& error);
    // Reports a settings file read with problems; the window shows its defaults.
    void showreadproblem(const QString& path, int problems);
    // Shows a message in the box at the bottom until the next one or hidemessage().
    void showmessage(const QString& text);
    void hidemessage();
    // Ends the window after OK saved: tells the owner, frees the parent, closes.
    void closesaved();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    WindowContext& context_;
    QPointer<QWidget> lockedParent_;
    QPointer<QWidget> firstfocus_;
    bool closedOnce_ = false;
};

}  // namespace n7v
