#include "platform/twips.h"
#include "ui/title/mdi.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace n7v;

namespace {
const QSize clientArea = pxSize(9975, 7695);
}

TEST(Mdi, OpensWithItsFixedClientArea)
{
    mdi frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(frame.size(), clientArea);
    EXPECT_EQ(frame.windowTitle(), "MDIForm");
}

TEST(Mdi, AnyResizeThatIsNotAMinimiseReturnsToTheNormalSize)
{
    mdi frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // A state change is undone a moment after the window system applies it.
    const auto backToNormal = [&frame] {
        return QTest::qWaitFor(
            [&frame] { return frame.windowState() == Qt::WindowNoState && frame.size() == clientArea; }, 1000);
    };

    frame.resize(300, 200);
    EXPECT_TRUE(backToNormal()) << "resized";
    frame.showMaximized();
    EXPECT_TRUE(backToNormal()) << "maximised";
    frame.showFullScreen();
    EXPECT_TRUE(backToNormal()) << "full screen";

    frame.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&frame] { return bool(frame.windowState() & Qt::WindowMinimized); }, 1000));
    frame.showNormal();
    EXPECT_TRUE(backToNormal()) << "shown again";
}

TEST(Mdi, TheTitleWindowFillsTheClientArea)
{
    mdi frame;
    auto* title = new QLabel(QStringLiteral("title"));
    frame.setTitleWindow(title);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(title->parentWidget(), &frame);
    EXPECT_EQ(title->geometry(), QRect(QPoint(0, 0), clientArea));
}
