#include "ui/common/labelclick.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace n7v {

namespace {

class ClickFilter final : public QObject {
public:
    ClickFilter(QLabel* label, std::function<void()> handler)
        : QObject(label)
        , label_(label)
        , handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != label_ || event->type() != QEvent::MouseButtonRelease) return false;
        // Event filters see the mouse even on a disabled label, as on one of a window
        // that is locked or lies under another: such a label takes no click.
        if (!label_->isEnabled()) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !label_->rect().contains(mouse->position().toPoint())) return false;
        handler_();
        return true;
    }

private:
    QLabel* label_;
    std::function<void()> handler_;
};

}  // namespace

void onlabelclick(QLabel* label, std::function<void()> handler)
{
    label->installEventFilter(new ClickFilter(label, std::move(handler)));
}

}  // namespace n7v
