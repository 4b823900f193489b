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

    frame.resize(300, 200);
    QTest::qWait(20);
    EXPECT_EQ(frame.size(), clientArea);

    frame.showMaximized();
    QTRY_COMPARE_WITH_TIMEOUT(frame.windowState(), Qt::WindowNoState, 1000);
    EXPECT_EQ(frame.size(), clientArea);

    frame.showMinimized();
    QTest::qWait(20);
    EXPECT_TRUE(frame.windowState() & Qt::WindowMinimized);
    frame.showNormal();
    QTest::qWait(20);
    EXPECT_EQ(frame.size(), clientArea);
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
