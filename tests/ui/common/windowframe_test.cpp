#include "platform/twips.h"
#include "ui/common/frametable.h"
#include "ui/common/labelclick.h"
#include "ui/common/programicons.h"
#include "ui/common/windowcontext.h"
#include "ui/common/windowframe.h"
#include "ui/common/windowstack.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace n7v {
namespace {

// A frame with a client area holding a title window, as the program starts.
class WindowFrame : public testing::Test {
protected:
    void SetUp() override
    {
        frame = std::make_unique<QWidget>();
        clientArea = new QWidget(frame.get());
        clientArea->setGeometry(0, 0, 665, 513);
        title = new QWidget(clientArea);
        title->setGeometry(0, 0, 661, 509);
        title->setWindowTitle(QStringLiteral("N7V v1.0β15.2"));
        title->setWindowIcon(programicon());
        // What the title window does when it is made.
        joinwindowstack(*title);
        context.setclientarea(clientArea);
        context.settitleface(title->windowTitle(), title->windowIcon());
    }

    WindowContext context;
    std::unique_ptr<QWidget> frame;
    QWidget* clientArea = nullptr;
    QWidget* title = nullptr;
};

TEST_F(WindowFrame, LockingDisablesTheParentAndItsButtonsOnly)
{
    auto* button = new QPushButton(title);
    QWidget settings;  // a separate window, not a child of the title
    lockparent(*title, settings);
    EXPECT_FALSE(title->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(settings.isEnabled());
    unlockparent(*title, settings);
    unlockparent(*title, settings);  // a second unlock (close after OK) is harmless
    EXPECT_TRUE(button->isEnabled());
}

// Two windows lock one parent, as a graph and the deletion question lock the ranking:
// it is free only when both have freed it, in either order, or have gone.
TEST_F(WindowFrame, AParentIsFreedOnlyByTheLastWindowThatLockedIt)
{
    for (const bool firstGoesFirst : {true, false}) {
        QWidget first;
        auto second = std::make_unique<QWidget>();
        lockparent(*title, first);
        lockparent(*title, *second);
        unlockparent(*title, firstGoesFirst ? first : *second);
        unlockparent(*title, firstGoesFirst ? first : *second);
        EXPECT_FALSE(title->isEnabled()) << firstGoesFirst;
        QWidget stranger;
        unlockparent(*title, stranger);  // a window that locked nothing frees nothing
        EXPECT_FALSE(title->isEnabled()) << firstGoesFirst;
        if (firstGoesFirst)
            second.reset();  // deleted without freeing it
        else
            unlockparent(*title, first);
        QCoreApplication::processEvents();
        EXPECT_TRUE(title->isEnabled()) << firstGoesFirst;
    }
}

// A locked window keeps its colours: its label's text stays black, not the grey of a
// disabled label, a button it switched off itself still looks switched off, and all of
// it looks as before once it is free.
TEST_F(WindowFrame, ALockedWindowKeepsItsColours)
{
    auto* label = new QLabel(QStringLiteral("順位"), title);
    auto* on = new QPushButton(QStringLiteral("日本語"), title);
    auto* off = new QPushButton(QStringLiteral("記号"), title);
    off->setEnabled(false);
    auto colours = [&] {
        return QList<QColor>{label->palette().color(label->foregroundRole()), on->palette().color(on->foregroundRole()),
            off->palette().color(off->foregroundRole())};
    };
    const QList<QColor> taking = colours();
    ASSERT_NE(taking[2], taking[1]) << "a switched-off button looks so";
    QWidget dialog;
    lockparent(*title, dialog);
    ASSERT_FALSE(label->isEnabled());
    EXPECT_EQ(colours(), taking);
    unlockparent(*title, dialog);
    EXPECT_EQ(colours(), taking);
    EXPECT_FALSE(off->isEnabled());
}

// A label's click reaches its handler only while the label's window takes input.
TEST_F(WindowFrame, ALabelOfALockedOrCoveredWindowTakesNoClick)
{
    frame->show();
    auto* label = new QLabel(QStringLiteral("1"), title);
    label->resize(40, 20);
    int clicks = 0;
    onlabelclick(label, [&clicks] { ++clicks; });
    QWidget dialog;
    lockparent(*title, dialog);
    QTest::mouseClick(label, Qt::LeftButton);
    unlockparent(*title, dialog);
    QWidget* over = new QWidget;
    makefullsize(context, *over);
    over->show();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    delete over;
    QCoreApplication::processEvents();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// A click is a left press released on the label: a press slid off it before its
// release changes nothing, as on a button.
TEST_F(WindowFrame, ALabelIsClickedOnlyByALeftPressReleasedOnIt)
{
    frame->show();
    auto* label = new QLabel(QStringLiteral("1"), title);
    label->resize(40, 20);
    int clicks = 0;
    onlabelclick(label, [&clicks] { ++clicks; });
    const QPoint pressed(20, 10);
    const struct {
        const char* name;
        Qt::MouseButton button;
        QPoint released;
        int clicks;
    } gestures[] = {
        {"released where pressed", Qt::LeftButton, pressed, 1},
        {"released at its last pixel", Qt::LeftButton, {39, 19}, 1},
        {"slid off to the right", Qt::LeftButton, {40, 10}, 0},
        {"slid off above", Qt::LeftButton, {20, -1}, 0},
        {"the right button", Qt::RightButton, pressed, 0},
    };
    for (const auto& gesture : gestures) {
        clicks = 0;
        QTest::mousePress(label, gesture.button, {}, pressed);
        QTest::mouseMove(label, gesture.released);
        QTest::mouseRelease(label, gesture.button, {}, gesture.released);
        EXPECT_EQ(clicks, gesture.clicks) << gesture.name;
    }
}

TEST_F(WindowFrame, CaptionAndIconFollowTheTitleAtOpening)
{
    QWidget window;
    makecaption(context, window, QStringLiteral("開始カウント設定"));
    copytitleicon(context, window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("N7V v1.0β15.2　開始カウント設定"));
    EXPECT_EQ(window.windowIcon().cacheKey(), title->windowIcon().cacheKey());

    context.settitleface(QStringLiteral("abc"), title->windowIcon());  // the title renamed itself
    QWidget next;
    makecaption(context, next, QStringLiteral("省スペース設定"));
    EXPECT_EQ(next.windowTitle(), QStringLiteral("abc　省スペース設定"));
}

TEST_F(WindowFrame, SmallWindowsBelongToTheFrameNotTheTitle) { EXPECT_EQ(context.dialogowner(), frame.get()); }

TEST_F(WindowFrame, FullSizeWindowLiesExactlyOverItsParent)
{
    title->move(0, 40);
    QWidget* window = new QWidget;
    applyframe(context, *window, title, framerow<frmkeysetting>());
    EXPECT_EQ(window->parentWidget(), clientArea);
    EXPECT_EQ(window->pos(), title->pos());
    EXPECT_EQ(window->size(), pxsize(9915, 7635));
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("N7V v1.0β15.2　初期ローマ字表示設定"));
}

TEST_F(WindowFrame, GraphWindowSitsBelowItsParent)
{
    QWidget* ranking = new QWidget(clientArea);
    ranking->move(0, 0);
    QWidget* graph = new QWidget;
    applyframe(context, *graph, ranking, framerow<frmhitkanbyou>());
    EXPECT_EQ(graph->pos(), QPoint(0, px(3300)));
    EXPECT_EQ(graph->size(), pxsize(9915, 2625));
}

struct RowCase {
    const char* window;
    const FrameRow& row;
    bool locks;
    const char16_t* caption;  // after applyframe, for a title caption "T"
};

class FrameRows : public testing::TestWithParam<RowCase> { };

TEST_P(FrameRows, LockAndCaptionFollowTheTable)
{
    QWidget title;
    title.setWindowTitle(QStringLiteral("T"));
    WindowContext context;
    context.settitleface(title.windowTitle(), title.windowIcon());
    QWidget window;
    applyframe(context, window, &title, GetParam().row);
    EXPECT_EQ(!title.isEnabled(), GetParam().locks);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf16(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Windows, FrameRows,
    testing::Values(RowCase{"frmnyuuryokusetting", framerow<frmnyuuryokusetting>(), true, u"T　入力方式の設定"},
        RowCase{"frmtimesetting", framerow<frmtimesetting>(), true, u"T　開始カウント設定"},
        RowCase{"frmmini", framerow<frmmini>(), true, u"T　省スペース設定"},
        RowCase{"frmabout", framerow<frmabout>(), true, u"About"},
        RowCase{"frmpassword", framerow<frmpassword>(), true, u"T　パスワード設定"},
        RowCase{"frmscorechoose", framerow<frmscorechoose>(), true, u"T　成績表示選択"},
        RowCase{"frmscorederite", framerow<frmscorederite>(), true, u"成績削除確認"},
        RowCase{"frmbase", framerow<frmbase>(), false, u""}, RowCase{"frmscore2", framerow<frmscore2>(), false, u""},
        RowCase{"frmrankother", framerow<frmrankother>(), false, u""}),
    [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

// The window stack of the client area: the window in front alone takes input, a lock
// and a cover are kept apart, and the focus comes back with the front.
TEST_F(WindowFrame, OnlyTheWindowInFrontTakesInputAndGetsItsFocusBack)
{
    auto* titleButton = new QPushButton(title);
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    titleButton->setFocus();
    QWidget* over = new QWidget;
    makefullsize(context, *over);
    ASSERT_EQ(over->parentWidget(), clientArea);
    over->show();
    EXPECT_FALSE(title->isEnabled());
    EXPECT_TRUE(iswindowcovered(*title));
    EXPECT_TRUE(over->isEnabled());

    unlockparent(*title, *over);  // the over window's return frees a parent it never locked
    EXPECT_FALSE(title->isEnabled());
    QWidget dialog;
    lockparent(*title, dialog);
    over->hide();
    EXPECT_FALSE(title->isEnabled()) << "still locked";
    unlockparent(*title, dialog);
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(titleButton->hasFocus());

    over->show();
    EXPECT_FALSE(title->isEnabled());
    delete over;  // gone without a close: the title is uncovered once it is deleted
    QCoreApplication::processEvents();
    EXPECT_TRUE(title->isEnabled());
    EXPECT_FALSE(iswindowcovered(*title));
}

}  // namespace
}  // namespace n7v
