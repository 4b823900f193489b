#pragma once
// What the score windows that open one another share: they are deleted when they
// close, they free the window they were opened from however they close (their
// return button, Esc or the close box), and they report closed() to their owner.
// Esc presses the window's return button, or closes a window that has none.
//
//   class frmscore2 : public RecordWindow {
//       frmscore2(context, ...) : RecordWindow(context, u"frmscore2", chooser) { ...; setescbutton(cmdreturn); }
//   };
#include "ui/common/windowcontext.h"

#include <QPointer>
#include <QStringView>
#include <QWidget>

class QPushButton;

namespace n7v {

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    // `opener` is the window to free (unlockparent) when this one closes.
    RecordWindow(WindowContext& context, QStringView name, QWidget* opener);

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
    void setescbutton(QPushButton* button) { escbutton_ = button; }
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowContext& context_;
    QPointer<QWidget> opener_;
    QPushButton* escbutton_ = nullptr;
};

}  // namespace n7v
