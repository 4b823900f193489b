#include "ui/common/controls.h"

#include "platform/twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

namespace n7v {

void placetwips(QWidget& control, double left, double top, double width, double height)
{
    control.setGeometry(pxrect(left, top, width, height));
}

void movetwips(QWidget& control, double left, double top) { control.move(pxpoint(left, top)); }

QPushButton* makebutton(QWidget* parent, const QString& caption, double left, double top, double width, double height)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(true);
    placetwips(*button, left, top, width, height);
    return button;
}

QPushButton* buttonnamed(const QList<QPushButton*>& buttons, QStringView name)
{
    for (QPushButton* button : buttons)
        if (button->objectName() == name) return button;
    return nullptr;
}

QLabel* makelabel(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* label = new QLabel(text, parent);
    movetwips(*label, left, top);
    if (width > 0 && height > 0)
        placetwips(*label, left, top, width, height);
    else
        label->adjustSize();
    return label;
}

QRect labeltextroom(const QLabel& label)
{
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent <= 0) return room;
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    return room;
}

namespace {

// The box a label draws its text in, and how it lays the text out there.
struct TextBox {
    QRect room;
    int flags;
};

TextBox textbox(const QLabel& label)
{
    return {labeltextroom(label), int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0)};
}

// Whether `text` in `font` fits the label's box: on its lines, or wrapped at the
// label's width where the label wraps (a word wider than the box does not fit).
bool textfits(const TextBox& box, const QFont& font, const QString& text)
{
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, box.room.width(), 1 << 20), box.flags, text);
    return needed.width() <= box.room.width() && needed.height() <= box.room.height();
}

}  // namespace

QFont shrunktofit(QFont font, const std::function<bool(const QFont&)>& fits)
{
    constexpr int smallestPixelSize = 6;
    int size = QFontInfo(font).pixelSize();
    while (size > smallestPixelSize && !fits(font)) font.setPixelSize(--size);
    return font;
}

namespace {

// A fit measures the text at each size it tries, and the first measure of a size loads
// a font engine for it. The same text in the same type and box always fits at the same
// size, and windows show the same captions at every opening, so each fit is worked out
// once a run (the labels of a game window's keyboard guide alone are 85).
QFont fittedfont(const QLabel& label, const QFont& design, const QString& text)
{
    constexpr qsizetype rememberedFits = 4096;
    static QHash<QString, QFont> fitted;
    const TextBox box = textbox(label);
    const QString fit = QStringList{design.key(), QString::number(box.room.width()), QString::number(box.room.height()),
        QString::number(box.flags), text}
                            .join(u'|');
    if (const auto known = fitted.constFind(fit); known != fitted.cend()) return *known;
    if (fitted.size() >= rememberedFits) fitted.clear();
    return *fitted.insert(fit, shrunktofit(design, [&](const QFont& font) { return textfits(box, font, text); }));
}

}  // namespace

void setfittedtext(QLabel& label, const QString& text)
{
    static const char* const designFont = "n7vDesignFont";
    if (!label.property(designFont).isValid()) label.setProperty(designFont, label.font());
    label.setFont(fittedfont(label, label.property(designFont).value<QFont>(), text));
    label.setText(text);
}

void fitbuttoncaption(QPushButton& button)
{
    // The caption keeps a pixel clear of the button's frame on either side.
    const int room
        = button.width() - 2 * (button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) + 1);
    const QString caption = button.text().remove(u'&');
    button.setFont(shrunktofit(
        button.font(), [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(caption) <= room; }));
}

QLabel* makehiddenlabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

}  // namespace n7v
