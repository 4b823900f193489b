#pragma once
// A small window: a fixed-size dialog with a border, owned by the frame, that runs
// its frame steps (lock, icon, caption, play background) when it is built and frees
// its parent again however it closes: OK, cancel or the close box. Esc presses the
// button given to setcancelbutton(), Enter the button that has the focus. Closing
// destroys it (the window is unloaded).
//
//   class frmtimesetting : public SmallWindow {
//       frmtimesetting() : SmallWindow(u"frmtimesetting", titlewindow(), 6315, 4230) { ... }
//   };
//   (new frmtimesetting)->show();
#include <QPointer>
#include <QStringView>
#include <QWidget>

class QLabel;
class QPushButton;

namespace n7v {

class SmallWindow : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's row of the frame table; `parent` the window it locks.
    SmallWindow(QStringView name, QWidget* parent, int widthTwips, int heightTwips);

    QLabel* imghaikei;

    // Frees the parent (called again by the close, which is harmless).
    void Form_Unload();

    // Shown when OK could not save: the window stays open and nothing else changes.
    QLabel* lblwriteerror;

protected:
    void setcancelbutton(QPushButton* button);
    void showwriteerror(const QString& error);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> lockedParent_;
};

}  // namespace n7v
