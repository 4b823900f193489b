/*
 * Lets a widget that changes on a timer write its pixels straight into its window's backing store
 * and flush them without a paint event. This happens only when whollyinview finds the widget uncut
 * and uncovered, and the store's device is an image that places can index directly. Otherwise
 * paintdirectly returns false, so the caller repaints.
 */
#include "ui/common/directpaint.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>

namespace n7v {

namespace {

// No part of `widget` is cut off by a parent or covered by a widget above it,
// opaque or not.
bool whollyinview(const QWidget& widget)
{
    QRect area = widget.rect();
    for (const QWidget* inner = &widget; !inner->isWindow(); inner = inner->parentWidget()) {
        const QWidget* parent = inner->parentWidget();
        area.translate(inner->pos());
        if (!parent->rect().contains(area)) return false;
        const QObjectList& siblings = parent->children();
        // Siblings later in the child list are painted above earlier ones, so only those after
        // `inner` can cover it. The check then climbs to the parent, with `area` translated into
        // the parent's coordinates.
        for (qsizetype above = siblings.indexOf(inner) + 1; above < siblings.size(); ++above) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[above]);
            if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(area))
                return false;
        }
    }
    return true;
}

}  // namespace

bool paintdirectly(QWidget& widget, const std::function<void(QImage&, const QRect&)>& write)
{
    if (!widget.isVisible() || !widget.updatesEnabled()) return false;
    QWidget* top = widget.window();
    QBackingStore* store = top->backingStore();
    const QWindow* shown = top->windowHandle();
    if (!store || !shown || !shown->isExposed() || !whollyinview(widget)) return false;
    const QRect place(widget.mapTo(top, QPoint()), widget.size());
    store->beginPaint(place);
    QPaintDevice* device = store->paintDevice();
    auto* image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    // endPaint runs whether or not anything was written, but the flush follows only a write.
    const bool writable
        = image && image->devicePixelRatio() == 1 && image->depth() % 8 == 0 && image->rect().contains(place);
    if (writable) write(*image, place);
    store->endPaint();
    if (writable) store->flush(place);
    return writable;
}

}  // namespace n7v
