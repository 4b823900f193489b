#pragma once
// What the score windows that open one another share: they are deleted when they
// close, they free the window they were opened from however they close (their
// return button, Esc or the close box), and they report closed() to their owner.
// Esc presses the window's return button, or closes a window that has none.
//
//   class frmscore2 : public RecordWindow {
//       frmscore2(context, ...) : RecordWindow(context, frameof<frmscore2>(), chooser) { ...; setescbutton(cmdreturn); }
//       void Form_Load() { applyframe(context(), *this, opener(), ownframe()); ... }
//   };
#include "ui/common/frametable.h"
#include "ui/common/windowcontext.h"

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace n7v {

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    // `frame` is the window's row of the frame table (frameof<frmX>()); `opener` the
    // window to free (unlockparent) when this one closes.
    RecordWindow(WindowContext& context, const NamedFrame& frame, QWidget* opener);

    // What the window shares with the program's other windows (and hands to those it opens).
    WindowContext& context() const { return context_; }
    // The rows the window held go back to the system once it is gone.
    ~RecordWindow() override;

    // Frees the opener (called again by the close, which is harmless).
    void Form_Unload();

signals:
    void closed();

protected:
    QWidget* opener() const { return opener_; }
    // The window's row of the frame table, applied once the window knows its records.
    const FrameRow& ownframe() const { return frame_; }
    void setescbutton(QPushButton* button) { escbutton_ = button; }
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowContext& context_;
    const FrameRow& frame_;
    QPointer<QWidget> opener_;
    QPushButton* escbutton_ = nullptr;
};

}  // namespace n7v
