#include "ui/common/windowstack.h"

#include "ui/common/windowinput.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace n7v {

namespace {

constexpr char holdersName[] = "n7vlockholders";
constexpr char stackName[] = "n7vwindowstack";

void applylock(QWidget& window);
QWidget* frontholder(const QWidget& window);

// A helper object of type T kept on a widget under a name, made on first use.
template <typename T> T* attached(const QWidget& owner, const char* name)
{
    return dynamic_cast<T*>(owner.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
}
template <typename T> T& attach(QWidget& owner, const char* name)
{
    if (T* found = attached<T>(owner, name)) return *found;
    T* made = new T(owner);
    made->setObjectName(QLatin1String(name));
    return *made;
}

// The windows that hold a window locked, kept on the window itself. A click on the
// locked window goes to the window that locked it last: the windowing system has
// just given the keyboard to the window clicked, which takes no keys.
class LockHolders : public QObject {
public:
    explicit LockHolders(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        // A disabled button takes the clicks on it without passing them to its window:
        // the clicks are looked at before any control of the window sees them.
        qApp->installEventFilter(this);
    }

    bool any() const
    {
        return std::any_of(holders_.begin(), holders_.end(), [](const auto& h) { return !h.isNull(); });
    }

    void hold(const QObject& holder)
    {
        holders_.removeIf([](const auto& h) { return h.isNull(); });
        if (holders_.contains(&holder)) return;
        holders_.append(&holder);
        // A holder gone without freeing the window frees it once it is gone.
        connect(&holder, &QObject::destroyed, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { applylock(window_); }, Qt::QueuedConnection);
        });
    }

    void free(const QObject& holder) { holders_.removeAll(&holder); }

    // The window that locked this one last and is still there.
    QWidget* lastholder() const
    {
        for (auto it = holders_.crbegin(); it != holders_.crend(); ++it)
            if (!it->isNull()) return qobject_cast<QWidget*>(const_cast<QObject*>(it->data()));
        return nullptr;
    }

protected:
    // A click on the locked window or on one of its controls raises the holder and
    // gives it the keyboard back.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !any()) return false;
        const auto* clicked = qobject_cast<const QWidget*>(watched);
        if (!clicked || (clicked != &window_ && !window_.isAncestorOf(clicked))) return false;
        if (QWidget* front = frontholder(window_)) {
            front->raise();
            front->window()->raise();
            front->activateWindow();
        }
        return true;
    }

private:
    QWidget& window_;
    QList<QPointer<const QObject>> holders_;
};

bool islocked(const QWidget& window)
{
    const auto* holders = attached<LockHolders>(window, holdersName);
    return holders && holders->any();
}

// The window in front of the chain of locks that starts at `window`: its last holder,
// or that holder's last holder while the holder is itself locked.
QWidget* frontholder(const QWidget& window)
{
    QWidget* front = nullptr;
    for (const QWidget* w = &window; w && islocked(*w);) {
        front = attached<LockHolders>(*w, holdersName)->lastholder();
        if (front == w) break;
        w = front;
    }
    return front;
}

// An open window: shown, or not yet shown but not hidden by code either (it
// shows with the client area).
bool isopen(const QWidget& window)
{
    return !window.isHidden() || !window.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool holdsfocus(const QWidget& window)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &window || window.isAncestorOf(focus));
}

class WindowStack : public QObject {
public:
    explicit WindowStack(QWidget& container)
        : QObject(&container)
        , container_(container)
    {
    }

    static WindowStack* of(const QWidget& window)
    {
        QWidget* container = window.isWindow() ? nullptr : window.parentWidget();
        if (!container) return nullptr;
        auto* stack = attached<WindowStack>(*container, stackName);
        return stack && stack->contains(window) ? stack : nullptr;
    }

    bool contains(const QWidget& window) const
    {
        for (const Entry& e : entries_)
            if (e.window == &window) return true;
        return false;
    }

    bool covered(const QWidget& window) const
    {
        for (const Entry& e : entries_)
            if (e.window == &window) return e.covered;
        return false;
    }

    void join(QWidget& window)
    {
        if (contains(window)) return refresh();
        entries_.append(Entry{&window, {}, false});
        window.installEventFilter(this);
        // A window deleted while open uncovers the one under it once it is gone.
        connect(&window, &QObject::destroyed, this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { refresh(); }, Qt::QueuedConnection);
        });
        refresh();
    }

    // Enables the window in front (unless locked) and disables the rest. The focus of
    // a window that stops taking input is kept and given back when it takes input again.
    void refresh(const QWidget* leaving = nullptr)
    {
        entries_.removeIf([this](const Entry& e) { return !belongs(e); });
        const QWidget* top = front(leaving);
        for (Entry& e : entries_) {
            if (e.window == leaving) continue;
            e.covered = top && e.window != top;
            const bool takesinput = !e.covered && !islocked(*e.window);
            if (!takesinput && holdsfocus(*e.window)) e.focus = QApplication::focusWidget();
            setwindowinput(*e.window, takesinput);
            if (takesinput && e.focus) e.focus->setFocus(Qt::OtherFocusReason);
            if (takesinput) e.focus = nullptr;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ZOrderChange: refresh(); break;
        case QEvent::Hide: refresh(static_cast<QWidget*>(watched)); break;
        default: break;
        }
        return false;
    }

private:
    struct Entry {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;  // the focus the window had when it was covered
        bool covered;
    };

    // A window deleted or moved to another parent leaves the stack.
    bool belongs(const Entry& e)
    {
        if (!e.window) return false;
        if (e.window->parentWidget() == &container_ && !e.window->isWindow()) return true;
        e.window->removeEventFilter(this);
        return false;
    }

    // The open window raised last: the client area's children are in stacking order.
    const QWidget* front(const QWidget* leaving) const
    {
        const QObjectList& children = container_.children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            const auto* w = qobject_cast<const QWidget*>(*it);
            if (w && w != leaving && contains(*w) && isopen(*w)) return w;
        }
        return nullptr;
    }

    QWidget& container_;
    QList<Entry> entries_;
};

void applylock(QWidget& window)
{
    if (WindowStack* stack = WindowStack::of(window))
        stack->refresh();
    else
        setwindowinput(window, !islocked(window));
}

}  // namespace

void joinwindowstack(QWidget& window)
{
    if (window.isWindow() || !window.parentWidget()) return;
    attach<WindowStack>(*window.parentWidget(), stackName).join(window);
}

void setwindowlocked(QWidget& window, const QObject& holder, bool locked)
{
    auto& holders = attach<LockHolders>(window, holdersName);
    if (locked)
        holders.hold(holder);
    else
        holders.free(holder);
    applylock(window);
}

bool iswindowcovered(const QWidget& window)
{
    const WindowStack* stack = WindowStack::of(window);
    return stack && stack->covered(window);
}

}  // namespace n7v
