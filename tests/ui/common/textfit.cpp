#include "ui/common/textfit.h"

#include "ui/common/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace n7v {
namespace {

// The part of `widget` in view, in the coordinates of `window`: what its window
// and every parent up to the screen leave of it.
QRect visiblerect(const QWidget& widget, const QWidget& window)
{
    QRect visible(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    for (const QWidget* child = &widget; !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        visible &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    }
    return visible.translated(-window.mapToGlobal(QPoint(0, 0)));
}

QRect rectin(const QWidget& widget, const QWidget& window)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

QString name(const QWidget& widget, const QString& text)
{
    const QString kind = QString::fromLatin1(widget.metaObject()->className());
    const QString id = widget.objectName().isEmpty() ? kind : widget.objectName();
    return QStringLiteral("%1 \"%2\"").arg(id, text);
}

bool shown(const QWidget& widget, const QWidget& window)
{
    return widget.isVisibleTo(&window) && !rectin(widget, window).intersected(visiblerect(window, window)).isEmpty();
}

struct TextBox {
    const QWidget* owner;
    QString text;
    QRect rect;  // where the text is drawn, in the window's coordinates
};

// The rectangle a label's text takes, in the label; reports what does not fit.
QRect labeltext(const QLabel& label, QStringList& findings)
{
    const QFontMetrics metrics(label.font());
    QRect room = labeltextroom(label);
    // A text against a label's border reads as cut: a pixel between them.
    if (label.frameWidth() > 0) room &= label.rect().adjusted(label.frameWidth() + 1, 0, -label.frameWidth() - 1, 0);
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Wrapped text is laid out in the label's width; a word wider than it sticks out.
    const QRect needed = metrics.boundingRect(
        label.wordWrap() ? QRect(room.x(), room.y(), room.width(), 1 << 20) : room, flags, label.text());
    if (needed.width() > room.width() || needed.height() > room.height())
        findings << QStringLiteral("%1 needs %2x%3 px in a box of %4x%5")
                        .arg(name(label, label.text()))
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(room.width())
                        .arg(room.height());
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed.size(), room);
}

// Room a button's caption needs besides its text: the push button's frame and a
// pixel on either side, or the indicator and its spacing of a check box or option
// button.
int buttondecoration(const QAbstractButton& button)
{
    const QStyle* style = button.style();
    if (qobject_cast<const QPushButton*>(&button))
        return 2 * (style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) + 1);
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    return style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button)
        + style->pixelMetric(
            radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
}

// A control under an opaque view laid over it (a second view of a window, a
// frame moved over a table) is not in view.
bool covered(const QWidget& control, const QWidget& window, const QPoint& at)
{
    for (const QWidget* top = window.childAt(at); top && top != &window; top = top->parentWidget())
        if (top == &control || top->isAncestorOf(&control))
            return false;
        else if (top->autoFillBackground())
            return true;
    return false;
}

// The lines a frame draws (a box's four sides, a horizontal or vertical rule), in the
// window's coordinates.
QList<QRect> drawnlines(const QFrame& frame, const QWidget& window)
{
    if (frame.frameShadow() != QFrame::Plain) return {};
    const QRect r = rectin(frame, window);
    const int w = std::max(1, frame.lineWidth());
    switch (frame.frameShape()) {
    case QFrame::Box:
        return {QRect(r.left(), r.top(), r.width(), w), QRect(r.left(), r.bottom() - w + 1, r.width(), w),
            QRect(r.left(), r.top(), w, r.height()), QRect(r.right() - w + 1, r.top(), w, r.height())};
    case QFrame::HLine: return {QRect(r.left(), r.center().y() - w / 2, r.width(), w)};
    case QFrame::VLine: return {QRect(r.center().x() - w / 2, r.top(), w, r.height())};
    default: return {};
    }
}

// An opaque control stacked over the text's own control, beside it in the same parent.
bool stackedover(const QWidget& over, const QWidget& owner)
{
    const bool opaque = over.autoFillBackground() || qobject_cast<const QLineEdit*>(&over)
        || qobject_cast<const QPlainTextEdit*>(&over);
    if (!opaque || over.parentWidget() != owner.parentWidget() || !owner.parentWidget()) return false;
    const QObjectList& order = owner.parentWidget()->children();
    return order.indexOf(&over) > order.indexOf(&owner);
}

QString withoutmnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

}  // namespace

QStringList crowdedtexts(const QWidget& window, const QList<const QWidget*>& scrolling)
{
    QStringList findings;
    const QRect inview = visiblerect(window, window);
    QList<TextBox> texts;

    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!shown(*label, window) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        const QRect text = labeltext(*label, findings).translated(label->mapTo(&window, QPoint(0, 0)));
        if (covered(*label, window, text.center())) continue;
        if (!inview.contains(text) && !scrolling.contains(label))
            findings << name(*label, label->text()) + QStringLiteral(" is cut by the window's edge");
        texts.append({label, label->text(), text});
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QRect box = rectin(*button, window);
        if (!shown(*button, window) || covered(*button, window, box.center())) continue;
        if (!inview.contains(box))
            findings << name(*button, button->text()) + QStringLiteral(" lies outside the window");
        const QString caption = withoutmnemonic(button->text());
        const int needed = QFontMetrics(button->font()).horizontalAdvance(caption) + buttondecoration(*button);
        if (!caption.isEmpty() && needed > button->width())
            findings << QStringLiteral("%1 needs %2 px in a button of %3")
                            .arg(name(*button, button->text()))
                            .arg(needed)
                            .arg(button->width());
        const QSize captionsize = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
        texts.append({button, caption, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, captionsize, box)});
    }
    for (const QWidget* box : window.findChildren<QWidget*>()) {
        if (!qobject_cast<const QLineEdit*>(box) && !qobject_cast<const QPlainTextEdit*>(box)) continue;
        if (shown(*box, window) && !inview.contains(rectin(*box, window)))
            findings << name(*box, box->objectName()) + QStringLiteral(" lies outside the window");
    }

    // A line drawn through the room of a text's letters strikes them through or cuts them
    // (a label's own box is its room's edge, checked with its text).
    for (const QFrame* frame : window.findChildren<QFrame*>()) {
        if (!shown(*frame, window)) continue;
        for (const QRect& line : drawnlines(*frame, window))
            for (const TextBox& t : texts)
                if (t.owner != frame && t.rect.intersects(line))
                    findings
                        << QStringLiteral("%1 runs into a line of %2").arg(name(*t.owner, t.text), name(*frame, {}));
    }
    // A text partly under an opaque control laid over it is cut by it.
    for (const QWidget* over : window.findChildren<QWidget*>()) {
        if (!shown(*over, window)) continue;
        for (const TextBox& t : texts)
            if (stackedover(*over, *t.owner) && rectin(*over, window).intersects(t.rect))
                findings << QStringLiteral("%1 is partly covered by %2").arg(name(*t.owner, t.text), name(*over, {}));
    }

    // Texts that touch or overlap read as one: a pixel between them at least.
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const TextBox& a = texts[i];
            const TextBox& b = texts[j];
            if (a.owner->isAncestorOf(b.owner) || b.owner->isAncestorOf(a.owner)) continue;
            if (a.rect.adjusted(0, 0, 1, 0).intersects(b.rect) || b.rect.adjusted(0, 0, 1, 0).intersects(a.rect))
                findings << QStringLiteral("%1 runs into %2").arg(name(*a.owner, a.text), name(*b.owner, b.text));
        }
    return findings;
}

}  // namespace n7v
