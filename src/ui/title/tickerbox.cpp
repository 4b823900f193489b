#include "ui/title/tickerbox.h"

#include "ui/common/directpaint.h"

#include <QEvent>
#include <QImage>
#include <QtMath>

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <cstring>
#include <vector>

namespace n7v {

namespace {

constexpr int horizontalmargin = 2;  // between the frame and the text, as in a line edit

}  // namespace

// The text line inside the box's frame and margins, where the text scrolls.
class TickerLine final : public QWidget {
public:
    TickerLine(int viewlength, QWidget* parent)
        : QWidget(parent)
        , viewlength_(viewlength)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Keeps the shaped glyphs after the layout: positions and drawing use them.
        layout_.setCacheEnabled(true);
        layout();
    }

    void showtext(const QString& text)
    {
        const qsizetype shown = std::min<qsizetype>(text.size(), viewlength_);
        // A ticker step: the text shown before, less its first character.
        const QStringView scrolled = QStringView(laidout_).mid(std::min(offset_ + 1, laidout_.size()));
        if (offset_ < laidout_.size() && scrolled.size() >= shown
            && scrolled.left(shown) == QStringView(text).left(shown)) {
            ++offset_;
        } else {
            laidout_ = text;
            offset_ = 0;
            layout();
        }
        shown_ = shown;
        keependinview();
        // Painted at once, in the step that woke the program, rather than in a
        // second pass of the event loop that a posted update would take; where it
        // can, the step copies the strip's rows straight into the window.
        const bool copied = stripaligned()
            && paintdirectly(*this, [this](QImage& window, const QRect& place) { copyrows(window, place); });
        if (!copied) repaint();
    }

    QString text() const { return laidout_.mid(offset_, shown_); }

    // The widget spans the box's contents (`contents`) from side to side, so
    // that text scrolled out of `line` still shows in the margins, as in a line
    // edit; it is as high as the line, within the contents.
    void place(const QRect& line, const QRect& contents)
    {
        line_ = line;
        setGeometry(QRect(contents.x(), line.y(), contents.width(), line.height()) & contents);
        keependinview();
    }

    void layout()
    {
        layout_.setText(laidout_);
        layout_.setFont(font());
        QTextOption option = layout_.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.beginLayout();
        layout_.createLine();
        layout_.endLayout();
        // Every character boundary's x, worked out while the layout is at hand:
        // a step only looks them up.
        positions_.resize(laidout_.size() + 1);
        const QTextLine line = layout_.lineAt(0);
        for (qsizetype at = 0; at < qsizetype(positions_.size()); ++at) positions_[at] = line.cursorToX(int(at));
        strip_ = QImage();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const auto* device = dynamic_cast<const QImage*>(painter.paintEngine()->paintDevice());
        if (!stripaligned() || !device) {
            drawline(painter);
            return;
        }
        // The text was drawn once into the strip: a step copies the part in view.
        preparestrip(*device);
        const StripCopy copy = stripcopy();
        painter.drawImage(copy.copied, strip_, copy.copied.translated(copy.fromstrip));
        painter.fillRect(QRect(0, 0, copy.copied.left(), height()), palette().base());
        const int after = copy.copied.left() + copy.copied.width();
        painter.fillRect(QRect(after, 0, width() - after, height()), palette().base());
    }

private:
    // The x of a character boundary of the layout.
    qreal xof(qsizetype position) const
    {
        return positions_[std::clamp<qsizetype>(position, 0, qsizetype(positions_.size()) - 1)];
    }

    // The left end of the view's text in the widget, at the top of its line.
    QPoint textleft() const { return line_.topLeft() - pos() - QPoint(hscroll_, 0); }

    // The right end of the view's text in the widget: the characters after the
    // view are laid out too, but not shown.
    int textend() const
    {
        return shown_ == 0 ? 0 : std::max(0, textleft().x() + qRound(xof(offset_ + shown_) - xof(offset_)));
    }

    // The view starts on a whole pixel of the laid-out text, so that the strip's
    // pixels are the line's.
    bool stripaligned() const
    {
        const qreal start = xof(offset_);
        return start == qRound(start);
    }

    // The line drawn from the layout, without the strip.
    void drawline(QPainter& painter)
    {
        painter.fillRect(rect(), palette().base());
        if (shown_ == 0) return;
        painter.setClipRect(QRect(0, 0, textend(), height()));
        const QPoint left = textleft();
        drawtext(painter, QPointF(left.x() - xof(offset_), left.y()));
    }

    // The line's part shown from the strip: `copied` in the widget takes the
    // strip's pixels at `copied.translated(fromstrip)`; the rest of the line is
    // the base.
    struct StripCopy {
        QRect copied;
        QPoint fromstrip;
    };
    StripCopy stripcopy() const
    {
        const QPoint fromstrip(stripmargin() + qRound(xof(offset_)) - textleft().x(), 0);
        return {QRect(0, 0, textend(), height()) & QRect(-fromstrip, stripsize()), fromstrip};
    }

    // The line written into the window's image at `place`, row by row, as the
    // strip path of paintEvent draws it.
    void copyrows(QImage& window, const QRect& place)
    {
        preparestrip(window);
        const StripCopy copy = stripcopy();
        const qsizetype pixel = window.depth() / 8;
        const qsizetype before = copy.copied.left() * pixel;
        const qsizetype copied = copy.copied.width() * pixel;
        const qsizetype after = (width() - copy.copied.left() - copy.copied.width()) * pixel;
        const uchar* base = baserow_.constBits();
        uchar* first = window.bits() + place.y() * window.bytesPerLine() + place.x() * pixel;
        for (int y = 0; y < height(); ++y) {
            uchar* row = first + y * window.bytesPerLine();
            std::memcpy(row, base, before);
            std::memcpy(
                row + before, strip_.constScanLine(y) + (copy.copied.left() + copy.fromstrip.x()) * pixel, copied);
            std::memcpy(row + before + copied, base, after);
        }
    }

    // The laid-out text, its left end at `at` (the top of its line).
    void drawtext(QPainter& painter, QPointF at)
    {
        painter.setPen(palette().color(QPalette::Text));
        const int baselineshift = qRound(layout_.lineAt(0).ascent()) - fontMetrics().ascent();
        layout_.draw(&painter, QPointF(at.x(), at.y() - baselineshift));
    }

    // Room on either side of the text in the strip for glyphs that reach
    // past their character's box.
    int stripmargin() const { return height(); }
    QSize stripsize() const { return QSize(qCeil(xof(laidout_.size())) + 2 * stripmargin(), height()); }

    // The whole laid-out text drawn once over the base, as the line shows it, in
    // the format of the image the line is painted in; each step copies from it.
    // Beside it a row of the base as wide as the line.
    void preparestrip(const QImage& device)
    {
        const qreal ratio = device.devicePixelRatio();
        const int top = textleft().y();
        if (!strip_.isNull() && strip_.format() == device.format() && strip_.devicePixelRatio() == ratio
            && striptop_ == top && baserow_.width() == width())
            return;
        strip_ = QImage(stripsize() * ratio, device.format());
        strip_.setDevicePixelRatio(ratio);
        striptop_ = top;
        QPainter strip(&strip_);
        strip.fillRect(QRect(QPoint(), stripsize()), palette().base());
        drawtext(strip, QPointF(stripmargin(), top));
        baserow_ = QImage(width(), 1, device.format());
        baserow_.fill(palette().base().color());
    }

    // The view's end stays in view, within a pixel of the right edge.
    void keependinview()
    {
        const int width = line_.width();
        const int end = qRound(xof(offset_ + shown_) - xof(offset_));
        const int used = end + 1;
        if (used <= width)
            hscroll_ = 0;
        else if (end - hscroll_ >= width)
            hscroll_ = end - width + 1;
        else if (used - hscroll_ < width)
            hscroll_ = used - width + 1;
    }

    int viewlength_;
    QString laidout_;  // the text as laid out; the view starts `offset_` characters in
    qsizetype offset_ = 0;
    qsizetype shown_ = 0;
    QTextLayout layout_;
    std::vector<qreal> positions_;  // the x of each character boundary of the layout
    QImage strip_;  // the laid-out text drawn once, for the steps that follow
    QImage baserow_;  // a row of the base, as wide as the line
    int striptop_ = 0;
    QRect line_;  // the text line, in the box
    int hscroll_ = 0;  // pixels of the view scrolled out at the left
};

TickerBox::TickerBox(int viewlength, QWidget* parent)
    : QWidget(parent)
    , line_(new TickerLine(viewlength, this))
{
    setBackgroundRole(QPalette::Base);
}

void TickerBox::showtext(const QString& text) { line_->showtext(text); }

QString TickerBox::text() const { return line_->text(); }

int TickerBox::linewidth() const { return linerect().width(); }

QStyleOptionFrame TickerBox::paneloption() const
{
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    return panel;
}

QRect TickerBox::contentsrect() const
{
    const QStyleOptionFrame panel = paneloption();
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

QRect TickerBox::linerect() const
{
    const QRect contents = contentsrect();
    const int lineheight = fontMetrics().height();
    const int top = contents.y() + (contents.height() - lineheight + 1) / 2;
    return QRect(contents.x() + horizontalmargin, top, contents.width() - 2 * horizontalmargin, lineheight);
}

void TickerBox::placeline() { line_->place(linerect(), contentsrect()); }

void TickerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStyleOptionFrame panel = paneloption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

void TickerBox::resizeEvent(QResizeEvent* event)
{
    placeline();
    QWidget::resizeEvent(event);
}

void TickerBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        line_->layout();
        placeline();
    }
    QWidget::changeEvent(event);
}

}  // namespace n7v
