// The ticker's text box draws what a line edit shows for each step's text,
// and a step scrolls the laid-out text instead of laying it out again.
#include "core/platform/random.h"
#include "ui/common/controls.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/title/tickerbox.h"
#include "ui/title/tipticker.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace n7v {
namespace {

class TickerBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        applyfontsubstitutions();
        for (QWidget* box : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&box)}) {
            box->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
            placetwips(*box, 600, 7080, 8655, 270);
        }
        ticker.makemessages();
    }

    // One ticker step shown in both boxes.
    void step(RandomSource& random)
    {
        edit.setText(ticker.step(random).toString());
        box.showtext(ticker.tickertext);
    }

    QLineEdit edit;
    TickerBox box{TipTicker::viewLength};
    TipTicker ticker;
};

// Every tip in turn (the empty one included) scrolls through the box; at
// every step the box matches the line edit pixel for pixel.
TEST_F(TickerBoxTest, LooksLikeALineEditAtEveryStep)
{
    QList<double> everytip;
    for (int tip = 0; tip < ticker.messagecount; ++tip) everytip.append((tip + 0.5) / ticker.messagecount);
    FixedRandom random(everytip);
    const qsizetype alltips = ticker.messagelist.join(tickerseparator()).size();
    for (qsizetype steps = 1; steps <= alltips; ++steps) {
        step(random);
        ASSERT_EQ(box.text(), edit.text()) << "step " << steps;
        ASSERT_EQ(box.grab().toImage(), edit.grab().toImage()) << "step " << steps << ": " << edit.text().toStdString();
    }
}

// What a shown window really holds after each step (the step repaints only
// the text line, over what the step before left): the box's pixels are the
// line edit's, step after step, through new tips and texts laid out afresh.
TEST_F(TickerBoxTest, ShownWindowHoldsALineEditsPixelsAfterEveryStep)
{
    QWidget window;
    window.resize(700, 560);
    auto* shownedit = new QLineEdit(&window);
    auto* shownbox = new TickerBox(TipTicker::viewLength, &window);
    for (QWidget* widget : {static_cast<QWidget*>(shownedit), static_cast<QWidget*>(shownbox)}) {
        widget->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
        placetwips(*widget, 600, 7080, 8655, 270);
        widget->setFocusPolicy(Qt::NoFocus);  // a line edit in focus draws a frame of its own
    }
    shownedit->move(shownbox->x(), shownbox->y() + 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto pixelsof = [&](const QWidget* widget) {
        return window.screen()->grabWindow(window.winId()).toImage().copy(widget->geometry());
    };
    FixedRandom random({0.02, 0.5, 0.97, 0.3, 0.75});
    for (int steps = 1; steps <= 400; ++steps) {
        shownedit->setText(ticker.step(random).toString());
        shownbox->showtext(ticker.tickertext);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        ASSERT_EQ(pixelsof(shownbox), pixelsof(shownedit))
            << "step " << steps << ": " << shownedit->text().toStdString();
    }
}

// Where the line sits in a shown window, beside or under another widget.
struct PlaceCase {
    const char* name;
    bool covered;  // a label lies over part of the line
    bool opaque;  // the label fills its background
};

class TickerBoxInWindow : public TickerBoxTest, public testing::WithParamInterface<PlaceCase> { };

// After every step the window holds what its widgets paint: a step in plain view
// writes the line straight into the window, and one under another widget,
// opaque or not, leaves that widget on top.
TEST_P(TickerBoxInWindow, HoldsWhatItsWidgetsPaintAfterEveryStep)
{
    QWidget window;
    window.resize(700, 560);
    auto* shownbox = new TickerBox(TipTicker::viewLength, &window);
    shownbox->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    placetwips(*shownbox, 600, 7080, 8655, 270);
    auto* label = new QLabel(QStringLiteral("Ｎ７Ｖ"), &window);
    label->setGeometry(shownbox->x() + 100, shownbox->y() + (GetParam().covered ? -4 : 40), 60, 30);
    QPalette red = label->palette();
    red.setColor(QPalette::Window, Qt::red);
    label->setPalette(red);
    label->setAutoFillBackground(GetParam().opaque);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    FixedRandom random({0.02, 0.5, 0.97});
    for (int steps = 1; steps <= 40; ++steps) {
        shownbox->showtext(ticker.step(random).toString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        ASSERT_EQ(rgb(window.screen()->grabWindow(window.winId()).toImage()), rgb(window.grab().toImage()))
            << "step " << steps;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, TickerBoxInWindow,
    testing::Values(PlaceCase{"InPlainView", false, true}, PlaceCase{"UnderAnOpaqueLabel", true, true},
        PlaceCase{"UnderAClearLabel", true, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// A step in plain view costs no paint event, of the box or of anything behind it.
TEST_F(TickerBoxTest, AStepInPlainViewPaintsNoWidget)
{
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    FixedRandom random({0.5});
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);  // the first paint of the shown box
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int steps = 1; steps <= 10; ++steps) {
        box.showtext(ticker.step(random).toString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints, 0);
}

// The title starts its tips again in the same box while a long text scrolls in it:
// the greeting shows from its start, not as one more step of the text before.
TEST_F(TickerBoxTest, TipsStartedAgainShowFromTheirStart)
{
    FixedRandom random({0.3});
    for (int steps = 0; steps < 10; ++steps) step(random);
    ASSERT_GT(ticker.tickertext.size(), TipTicker::viewLength);
    ticker.makemessages();
    step(random);
    EXPECT_EQ(box.text(), edit.text());
    EXPECT_EQ(box.grab().toImage(), edit.grab().toImage());
}

// A text whose end falls on the last pixel of the line shows from its first
// pixel, whatever a wider text before it had scrolled. The widths around that one
// are taken too, as the text's width rounds.
TEST_F(TickerBoxTest, ATextAsWideAsTheLineShowsItsFirstPixels)
{
    const QString wider(TipTicker::viewLength, QChar(u'Ｗ'));
    const QString fitting = QStringLiteral("Ｎ７Ｖを起動頂き有難う御座います");
    const int fittingwidth = QFontMetrics(box.font()).horizontalAdvance(fitting) + 1;
    for (int linewidth = fittingwidth - 2; linewidth <= fittingwidth + 2; ++linewidth) {
        const int width = box.width() + linewidth - box.linewidth();
        for (QWidget* widget : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&box)}) {
            widget->resize(width, widget->height());
            widget->grab();  // laid out at its new width
        }
        edit.setText(wider);
        box.showtext(wider);
        edit.grab();  // a line edit scrolls as it draws
        edit.setText(fitting);
        box.showtext(fitting);
        EXPECT_EQ(box.grab().toImage(), edit.grab().toImage()) << "line " << linewidth << " px";
    }
}

TEST_F(TickerBoxTest, ShorterTextsAndFreshTextsShowFromTheirStart)
{
    box.showtext(QStringLiteral("ab"));
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
    box.showtext(QStringLiteral("b"));
    EXPECT_EQ(box.text(), QStringLiteral("b"));
    box.showtext(QStringLiteral("xyz"));
    EXPECT_EQ(box.text(), QStringLiteral("xyz"));
    box.showtext(QString());
    EXPECT_EQ(box.text(), QString());
}

}  // namespace
}  // namespace n7v
