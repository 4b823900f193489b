#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/windowframe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace n7v {
namespace {

class ApplyHaikei : public testing::Test {
protected:
    void SetUp() override
    {
        previousDir = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QDir().mkpath("data/setting");
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save("back.png");
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    void writehaikeifile(const QByteArray& bytes)
    {
        QFile file("data/setting/haikei.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QString previousDir;
    QWidget window;
    QLabel* img = new QLabel(&window);
};

TEST_F(ApplyHaikei, ColourOnlyWhenThePictureIsSwitchedOff)
{
    writehaikeifile(" 255 \r\nback.png\r\n 2 \r\n 1 \r\n 0 \r\n 0 \r\n");
    applyhaikei(window, *img);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(img->pixmap().isNull());
    EXPECT_TRUE(img->isHidden());
}

TEST_F(ApplyHaikei, UnstretchedPictureKeepsItsSizeAtItsPlace)
{
    writehaikeifile(" 8404992 \r\nback.png\r\n 0 \r\n 0 \r\n 300 \r\n 450 \r\n");
    applyhaikei(window, *img);
    EXPECT_EQ(window.palette().color(QPalette::Window), colourfromnumber(8404992));
    EXPECT_EQ(img->size(), QSize(30, 20));
    EXPECT_EQ(img->pos(), QPoint(px(450), px(300)));
}

TEST_F(ApplyHaikei, StretchedPictureCoversTheWholeArea)
{
    writehaikeifile(" 0 \r\nback.png\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    applyhaikei(window, *img);
    EXPECT_TRUE(img->hasScaledContents());
    EXPECT_EQ(img->size(), pxsize(9975, 7695));
}

TEST_F(ApplyHaikei, PictureThatCannotBeLoadedIsLeftOut)
{
    writehaikeifile(" 0 \r\nmissing.png\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    applyhaikei(window, *img);
    EXPECT_TRUE(img->pixmap().isNull());
}

TEST_F(ApplyHaikei, MissingFileGivesTheDefaultColour)
{
    applyhaikei(window, *img);
    EXPECT_EQ(window.palette().color(QPalette::Window), colourfromnumber(8404992));
    EXPECT_TRUE(img->pixmap().isNull());
}

}  // namespace
}  // namespace n7v
