#include "ui/title/tickerbox.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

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
        if (offset_ < laidout_.size() && scrolled.size() >= shown && scrolled.left(shown) == text.left(shown)) {
            ++offset_;
        } else {
            laidout_ = text;
            offset_ = 0;
            layout();
        }
        shown_ = shown;
        keependinview();
        update();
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
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        if (shown_ == 0) return;
        const qreal start = xof(offset_);
        const QPoint left = line_.topLeft() - pos() - QPoint(hscroll_, 0);
        // The characters after the view are laid out too, but not shown.
        painter.setClipRect(QRect(0, 0, left.x() + qRound(xof(offset_ + shown_) - start), height()));
        painter.setPen(palette().color(QPalette::Text));
        const int baselineshift = qRound(layout_.lineAt(0).ascent()) - fontMetrics().ascent();
        layout_.draw(&painter, QPointF(left.x() - start, left.y() - baselineshift));
    }

private:
    qreal xof(qsizetype position) const { return layout_.lineAt(0).cursorToX(int(position)); }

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
