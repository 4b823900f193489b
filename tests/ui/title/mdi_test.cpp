#include "platform/twips.h"
#include "ui/common/programicons.h"
#include "ui/common/windowcontext.h"
#include "ui/title/mdi.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace n7v;

namespace {
const QSize clientArea = pxsize(9975, 7695);
}

TEST(Mdi, OpensWithItsFixedClientArea)
{
    WindowContext context;
    mdi frame(context);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(frame.size(), clientArea);
    EXPECT_EQ(frame.windowTitle(), "MDIForm");
}

TEST(Mdi, AnyResizeThatIsNotAMinimiseReturnsToTheNormalSize)
{
    WindowContext context;
    mdi frame(context);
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
    WindowContext context;
    mdi frame(context);
    auto* title = new QLabel(QStringLiteral("title"));
    frame.settitlewindow(title);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(title->parentWidget(), &frame);
    EXPECT_EQ(title->geometry(), QRect(QPoint(0, 0), clientArea));
}

// The frame owns its caption and icon: the title names it, and a window in front
// renames it, through the context; nothing else touches it.
TEST(Mdi, ShowsTheCaptionAndIconTheContextTellsIt)
{
    WindowContext context;
    mdi frame(context);
    EXPECT_EQ(context.clientarea(), &frame);
    EXPECT_EQ(context.dialogowner(), &frame);
    const QIcon icon = programicon();
    context.settitleface(QStringLiteral("N7V"), icon);
    EXPECT_EQ(frame.windowTitle(), "N7V");
    EXPECT_EQ(frame.windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(context.titlecaption(), "N7V");
    context.showonframe(QStringLiteral("N7V　日本語　プレイゲーム"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("N7V　日本語　プレイゲーム"));
    EXPECT_EQ(context.titlecaption(), "N7V");  // windows opened now still begin with the title's caption
}
