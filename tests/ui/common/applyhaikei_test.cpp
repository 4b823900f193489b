/*
 * Tests applyhaikei, which takes the background colour and picture from data/setting/haikei.ini,
 * and readpicture, which reports a damaged picture. SetUp makes a fresh temporary folder the
 * current one and puts a 30 x 20 red back.png in it; TearDown restores the folder that was current
 * before. Each test writes its own settings lines, applies them to a bare window and label, and
 * checks the palette, pixmap, size and position. The JpegPicture suite writes whole JPEGs, JPEGs
 * with a comment, trailing bytes or an EXIF thumbnail, and JPEGs cut short, and checks that only
 * the whole ones are shown.
 */
#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/windowframe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

class ApplyHaikei : public testing::Test {
protected:
    void SetUp() override
    {
        previousDir = QDir::currentPath();
        // The relative paths written below, and those named in haikei.ini, resolve against the
        // temporary folder, so the current folder has to change before any file is written.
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
    // img is a child of window, so it is deleted together with it.
    QLabel* img = new QLabel(&window);
};

TEST_F(ApplyHaikei, ColourOnlyWhenThePictureIsSwitchedOff)
{
    // A third value of 2 switches the picture off: only the colour is applied, 255 coming out as
    // QColor(255, 0, 0), and the label stays hidden with no pixmap.
    writehaikeifile(" 255 \r\nback.png\r\n 2 \r\n 1 \r\n 0 \r\n 0 \r\n");
    applyhaikei(window, *img);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(img->pixmap().isNull());
    EXPECT_TRUE(img->isHidden());
}

TEST_F(ApplyHaikei, UnstretchedPictureKeepsItsSizeAtItsPlace)
{
    // The fifth value goes to the y coordinate and the sixth to x, so 300 and 450 give the
    // position (px(450), px(300)). Unstretched, the label keeps the 30 x 20 size of back.png.
    writehaikeifile(" 8404992 \r\nback.png\r\n 0 \r\n 0 \r\n 300 \r\n 450 \r\n");
    applyhaikei(window, *img);
    EXPECT_EQ(window.palette().color(QPalette::Window), colourfromnumber(8404992));
    EXPECT_EQ(img->size(), QSize(30, 20));
    EXPECT_EQ(img->pos(), QPoint(px(450), px(300)));
}

TEST_F(ApplyHaikei, StretchedPictureCoversTheWholeArea)
{
    // A fourth value of 1 stretches the picture over pxsize(9975, 7695), whatever the picture's
    // own size.
    writehaikeifile(" 0 \r\nback.png\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    applyhaikei(window, *img);
    EXPECT_TRUE(img->hasScaledContents());
    EXPECT_EQ(img->size(), pxsize(9975, 7695));
}

TEST_F(ApplyHaikei, PictureThatCannotBeLoadedIsLeftOut)
{
    // missing.png does not exist in the temporary folder, so loading fails and no pixmap is set.
    writehaikeifile(" 0 \r\nmissing.png\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    applyhaikei(window, *img);
    EXPECT_TRUE(img->pixmap().isNull());
}

// The bytes of a JPEG of a 64 x 48 picture with some detail, as Qt writes it.
QByteArray jpegbytes(bool progressive, const QString& comment = QString())
{
    // The colours vary with x and y so that the coded scans carry real data. At most x is 63 and y
    // is 47, so red reaches 252 and green 235, both inside 0..255.
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, QColor(4 * x, 5 * y, (x * y) % 256));
    if (!comment.isEmpty()) picture.setText(QStringLiteral("Description"), comment);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return buffer.data();
}

// The first bytes of `whole` up to `into` bytes into its last scan, whose coded data
// is then cut short.
QByteArray cutinlastscan(const QByteArray& whole, qsizetype into)
{
    // lastIndexOf finds the last start-of-scan marker FF DA. Keeping `into` bytes after it leaves
    // that scan's header and a little of its coded data. In a progressive file this is the final
    // one of several scans.
    return whole.left(whole.lastIndexOf("\xFF\xDA") + into);
}

// `jpeg` with an EXIF block after its start, as a camera writes one: longer than 255
// bytes, it ends in a thumbnail, a JPEG of its own that reaches its own end.
QByteArray withexifthumbnail(const QByteArray& jpeg)
{
    QImage thumbnail(16, 12, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "jpeg");
    // The 300 zero bytes make the block longer than 255 bytes, so its length needs both bytes of
    // the length field.
    const QByteArray block = "Exif" + QByteArray(300, '\0') + buffer.data();  // the header and tags zeros here
    QByteArray length(2, '\0');
    // The APP1 length counts its own two bytes, hence block.size() + 2, and is stored big-endian.
    qToBigEndian<quint16>(block.size() + 2, length.data());
    // The EXIF segment goes directly after the two start-of-image bytes, ahead of the rest of the
    // original file.
    return jpeg.left(2) + "\xFF\xE1" + length + block + jpeg.mid(2);
}

struct JpegCase {
    const char* name;
    std::function<QByteArray()> bytes;
    bool shown;
};

// gtest prints a case by its name rather than by its members.
void PrintTo(const JpegCase& c, std::ostream* os) { *os << c.name; }

class JpegPicture : public ApplyHaikei, public testing::WithParamInterface<JpegCase> { };

// A JPEG cut short reads without an error, the part that is missing grey: only a
// whole one is shown, and one cut short is refused as damaged.
TEST_P(JpegPicture, IsShownOnlyWhenWhole)
{
    QFile file("back.jpg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes());
    file.close();
    writehaikeifile(" 0 \r\nback.jpg\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    applyhaikei(window, *img);
    // A refused picture must leave both a null pixmap and a hidden label. A whole one appears at
    // its own 64 x 48 size, because the settings leave it unstretched.
    EXPECT_EQ(img->pixmap().isNull(), !GetParam().shown);
    EXPECT_EQ(img->isHidden(), !GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(img->size(), QSize(64, 48));
    }
    QString problem;
    // readpicture is called on its own to get the problem text that applyhaikei does not return.
    readpicture(u"back.jpg"_s, &problem);
    EXPECT_EQ(problem.contains(u"壊れているかもしれません"), !GetParam().shown) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, JpegPicture,
    testing::Values(JpegCase{"Baseline", [] { return jpegbytes(false); }, true},
        JpegCase{"Progressive", [] { return jpegbytes(true); }, true},
        JpegCase{"WithACommentAndBytesAfterItsEnd",
            [] { return jpegbytes(false, u"朝の空"_s) + QByteArray("\0\0trailer", 9); }, true},
        JpegCase{"WithAnExifThumbnail", [] { return withexifthumbnail(jpegbytes(false)); }, true},
        JpegCase{"CutShortInItsScan", [] { return cutinlastscan(jpegbytes(false), 40); }, false},
        JpegCase{"WithAnExifThumbnailCutShortInItsScan",
            [] { return cutinlastscan(withexifthumbnail(jpegbytes(false)), 40); }, false},
        JpegCase{"ProgressiveCutShortInItsLastScan", [] { return cutinlastscan(jpegbytes(true), 20); }, false}),
    [](const testing::TestParamInfo<JpegCase>& info) { return std::string(info.param.name); });

TEST_F(ApplyHaikei, MissingFileGivesTheDefaultColour)
{
    // No haikei.ini is written, so the default colour 8404992 is used and no picture is set.
    applyhaikei(window, *img);
    EXPECT_EQ(window.palette().color(QPalette::Window), colourfromnumber(8404992));
    EXPECT_TRUE(img->pixmap().isNull());
}

}  // namespace
}  // namespace n7v
