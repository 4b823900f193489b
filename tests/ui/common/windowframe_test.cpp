#include "platform/twips.h"
#include "ui/common/frametable.h"
#include "ui/common/programicons.h"
#include "ui/common/windowframe.h"
#include "ui/common/windowstack.h"

#include <QCoreApplication>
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
        settitlewindow(title);
    }
    void TearDown() override { settitlewindow(nullptr); }

    std::unique_ptr<QWidget> frame;
    QWidget* clientArea = nullptr;
    QWidget* title = nullptr;
};

TEST_F(WindowFrame, LockingDisablesTheParentAndItsButtonsOnly)
{
    auto* button = new QPushButton(title);
    QWidget settings;  // a separate window, not a child of the title
    lockparent(*title);
    EXPECT_FALSE(title->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(settings.isEnabled());
    unlockparent(*title);
    unlockparent(*title);  // a second unlock (close after OK) is harmless
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(WindowFrame, CaptionAndIconFollowTheTitleAtOpening)
{
    QWidget window;
    makecaption(window, QStringLiteral("開始カウント設定"));
    copytitleicon(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("N7V v1.0β15.2　開始カウント設定"));
    EXPECT_EQ(window.windowIcon().cacheKey(), title->windowIcon().cacheKey());

    title->setWindowTitle(QStringLiteral("abc"));
    QWidget next;
    makecaption(next, QStringLiteral("省スペース設定"));
    EXPECT_EQ(next.windowTitle(), QStringLiteral("abc　省スペース設定"));
}

TEST_F(WindowFrame, SmallWindowsBelongToTheFrameNotTheTitle) { EXPECT_EQ(dialogowner(), frame.get()); }

TEST_F(WindowFrame, FullSizeWindowLiesExactlyOverItsParent)
{
    title->move(0, 40);
    QWidget* window = new QWidget;
    applyframe(*window, title, u"frmkeysetting");
    EXPECT_EQ(window->parentWidget(), clientArea);
    EXPECT_EQ(window->pos(), title->pos());
    EXPECT_EQ(window->size(), pxSize(9915, 7635));
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("N7V v1.0β15.2　初期ローマ字表示設定"));
}

TEST_F(WindowFrame, GraphWindowSitsBelowItsParent)
{
    QWidget* ranking = new QWidget(clientArea);
    ranking->move(0, 0);
    QWidget* graph = new QWidget;
    applyframe(*graph, ranking, u"frmhitkanbyou");
    EXPECT_EQ(graph->pos(), QPoint(0, px(3300)));
    EXPECT_EQ(graph->size(), pxSize(9915, 2625));
}

struct RowCase {
    const char* window;
    bool locks;
    const char16_t* caption;  // after applyframe, for a title caption "T"
};

class FrameRows : public testing::TestWithParam<RowCase> { };

TEST_P(FrameRows, LockAndCaptionFollowTheTable)
{
    QWidget title;
    title.setWindowTitle(QStringLiteral("T"));
    settitlewindow(&title);
    QWidget window;
    applyframe(window, &title, QString::fromLatin1(GetParam().window));
    EXPECT_EQ(!title.isEnabled(), GetParam().locks);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf16(GetParam().caption));
    settitlewindow(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, FrameRows,
    testing::Values(RowCase{"frmnyuuryokusetting", true, u"T　入力方式の設定"},
        RowCase{"frmtimesetting", true, u"T　開始カウント設定"}, RowCase{"frmmini", true, u"T　省スペース設定"},
        RowCase{"frmabout", true, u"About"}, RowCase{"frmpassword", true, u"T　パスワード設定"},
        RowCase{"frmscorechoose", true, u"T　成績表示選択"}, RowCase{"frmscorederite", true, u"成績削除確認"},
        RowCase{"frmbase", false, u""}, RowCase{"frmscore2", false, u""}, RowCase{"frmrankother", false, u""}),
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
    makefullsize(*over);
    ASSERT_EQ(over->parentWidget(), clientArea);
    over->show();
    EXPECT_FALSE(title->isEnabled());
    EXPECT_TRUE(iswindowcovered(*title));
    EXPECT_TRUE(over->isEnabled());

    unlockparent(*title);  // the over window's return frees its parent early
    EXPECT_FALSE(title->isEnabled());
    lockparent(*title);
    over->hide();
    EXPECT_FALSE(title->isEnabled()) << "still locked";
    unlockparent(*title);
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
