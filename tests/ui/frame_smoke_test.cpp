/*
 * Shows a plain widget offscreen and checks that it reports itself visible.
 */
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowSmoke, OffscreenWindowCanBeShown)
{
    QWidget w;
    w.resize(100, 50);
    w.show();
    EXPECT_TRUE(w.isVisible());
}
