#pragma once
// What the windows of the running program share, handed to each window when it is
// made, so that no window reaches another through a global:
//   - the frame's client area, where the title window and every full-size window
//     lie, and the frame itself, which owns the small windows;
//   - the title window's caption and icon: every window's caption begins with the
//     caption and every window takes the icon, as they are when the window opens;
//   - the frame's caption and icon: the frame owns them and follows the signals; the
//     title tells its own through settitleface(), and a window that names itself on
//     the frame while it is in front (game, result, ranking) through showonframe();
//   - what outlives one showing of a window (lasting).
//
//   WindowContext context;                       // made first, so it outlives every window
//   mdi frame(context);                          // the frame: client area, caption, icon
//   frame.settitlewindow(new frmtitle(context, opengamewindow, &frame));
//   auto* window = new frmkeysetting(context, title);   // every window gets it
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace n7v {

class WindowContext : public QObject {
    Q_OBJECT
public:
    // The frame's client area; without one (tests) every window is a window of its own.
    QWidget* clientarea() const { return clientarea_; }
    void setclientarea(QWidget* clientarea) { clientarea_ = clientarea; }
    // The frame, which owns the small windows; nullptr without a client area.
    QWidget* dialogowner() const { return clientarea_ ? clientarea_->window() : nullptr; }

    // The title window's caption ("" until the title has named itself) and icon.
    const QString& titlecaption() const { return titlecaption_; }
    bool hastitleicon() const { return hastitleicon_; }
    const QIcon& titleicon() const { return titleicon_; }
    // The title window's caption and icon changed: the frame shows them, and every
    // window opened from now on takes them.
    void settitleface(const QString& caption, const QIcon& icon);
    // The window in front names itself on the frame.
    void showonframe(const QString& caption) { emit framecaptionchanged(caption); }

    // What the program's windows kept beyond one showing: it lives as long as they do.
    struct Lasting {
        QPointer<QWidget> resultscreen;  // made at the end of the first game, shown at every end
        int typedtextclicks = 0;  // the ranked-game graph's typed-text counter
    };
    Lasting lasting;

signals:
    void framecaptionchanged(const QString& caption);
    void frameiconchanged(const QIcon& icon);

private:
    QPointer<QWidget> clientarea_;
    QString titlecaption_;
    QIcon titleicon_;
    bool hastitleicon_ = false;
};

}  // namespace n7v
