#include "ui/common/programicons.h"

#include <gtest/gtest.h>

#include <future>

using namespace n7v;

// The title window has the icon's pictures painted on a worker thread while it
// builds its controls: they must come out as the GUI thread paints them.
TEST(ProgramIcon, PicturesFromAWorkerThreadMatchTheGuiThreads)
{
    const QList<QImage> here = programiconimages();
    const QList<QImage> there = std::async(std::launch::async, programiconimages).get();
    ASSERT_EQ(there.size(), 6);
    EXPECT_EQ(there, here);
    const QIcon icon = iconfromimages(there);
    EXPECT_EQ(icon.availableSizes().size(), 6);
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage(), here.at(3));
}
