/*
 * Tests the background settings window and its colour helpers. backcolorfromhex turns hex text
 * into a colour number, clamped into 0–16777215 or falling back to the current colour, and
 * hexfrombackcolor turns a number back into hex. The BackgroundWindow fixture writes a 40 × 30
 * green pic.png, and each test writes the settings with writehaikei before pressing the title's
 * button, since the window reads them as it opens. The colour and file dialogs answer from the
 * queues dialogs.colours and dialogs.files, where std::nullopt stands for Cancel, and dialogs.log
 * records each call. OK (cmdderire) writes the settings, which tests read back with readhaikei or
 * firstline.
 */
#include "core/common/settings.h"
#include "platform/colours.h"
#include "platform/twips.h"
#include "settingsfixture.h"
#include "ui/common/windowframe.h"
#include "ui/settings/frmhaikei.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QtEndian>

#include <functional>

namespace n7v {
namespace {

// One row holds the typed text, the expected colour number and the name gtest shows.
struct HexCase {
    const char* name;
    const char* text;
    qint64 expected;  // with 1234 as the current colour
};

// Prints only the name, so failure messages name the row.
void PrintTo(const HexCase& c, std::ostream* os) { *os << c.name; }

class HexColour : public testing::TestWithParam<HexCase> { };

// Text is read as a signed 32-bit hex number and then clamped. "FFFFFFFF" is −1 and gives 0,
// "1000000" is 16777216 and gives 16777215, and "804000" is 8404992 as it stands. Text that is no
// plain hex number keeps the current colour 1234; this covers the empty, prefixed, signed and
// nine-digit rows.
TEST_P(HexColour, ReadsAsASigned32BitNumberWithinTheColourRange)
{
    EXPECT_EQ(backcolorfromhex(QString::fromUtf8(GetParam().text), 1234), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, HexColour,
    testing::Values(HexCase{"Default", "804000", 8404992}, HexCase{"White", "FFFFFF", 16777215},
        HexCase{"OneAboveWhite", "1000000", 16777215}, HexCase{"LargestPositive", "7FFFFFFF", 16777215},
        HexCase{"MinusOne", "FFFFFFFF", 0}, HexCase{"MostNegative", "80000000", 0}, HexCase{"LowerCase", "ff", 255},
        HexCase{"Blanks", " 804000 ", 8404992}, HexCase{"Empty", "", 1234}, HexCase{"NotHexadecimal", "80G000", 1234},
        HexCase{"Prefixed", "0x10", 1234}, HexCase{"WideDigits", "\xef\xbc\x98", 1234}, HexCase{"Signed", "-1", 1234},
        HexCase{"NineDigits", "000000001", 1234}),
    [](const testing::TestParamInfo<HexCase>& info) { return info.param.name; });

TEST(HexColour, IsShownInUpperCaseWithoutLeadingZeros)
{
    // Colours are written in upper-case hex without padding: 255 is FF, and zero is a single 0.
    EXPECT_EQ(hexfrombackcolor(8404992), "804000");
    EXPECT_EQ(hexfrombackcolor(255), "FF");
    EXPECT_EQ(hexfrombackcolor(0), "0");
}

class BackgroundWindow : public SettingsWindowTest {
protected:
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        // The picture is saved in the current directory, where withpicture() and the file dialog
        // tests find it.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save("pic.png"));
    }
    QPointer<frmhaikei> open(const HaikeiSettings& s)
    {
        // EXPECT is used rather than ASSERT because gtest's ASSERT cannot stand in a function that
        // returns a value; callers assert on the pointer instead.
        EXPECT_TRUE(writehaikei(s));
        QPointer<frmhaikei> w = press<frmhaikei>(title->cmdhaikeisetting);
        EXPECT_TRUE(w);
        return w;
    }
    // A 40 × 30 picture shown at left 6000, top 5100 twips, and stretched when autosize is 1.
    static HaikeiSettings withpicture(qint64 autosize)
    {
        HaikeiSettings s;
        s.haikeiimage = "pic.png";
        s.haikeiimagenasi = 0;
        s.haikeiautosize = autosize;
        s.haikeitop = 5100;
        s.haikeileft = 6000;
        return s;
    }
    // Reads the settings file's first field up to its first CR, which holds the colour number with
    // a blank on either side.
    static QByteArray firstline() { return readbytes(settingsPath::haikei).split('\r').value(0); }
};

TEST_F(BackgroundWindow, TypedColoursAreClampedOnOkAndTextThatIsNoColourKeepsTheSwatch)
{
    // Each row pairs typed text with the first line OK writes. −1 clamps to 0, 16777216 clamps to
    // 16777215, and text that is no colour keeps the default 8404992.
    const std::pair<const char*, const char*> rows[]
        = {{"FFFFFFFF", " 0 "}, {"1000000", " 16777215 "}, {"zz", " 8404992 "}, {"", " 8404992 "}};
    for (const auto& [typed, written] : rows) {
        QPointer<frmhaikei> w = open(HaikeiSettings{});
        ASSERT_TRUE(w);
        w->txtbackcolor->setText(QString::fromLatin1(typed));
        // Typing alone does not repaint the window, so its background stays the default until OK.
        EXPECT_EQ(w->palette().color(QPalette::Window), colourfromnumber(8404992)) << typed;  // not before OK
        w->cmdderire->click();
        EXPECT_EQ(firstline(), written) << typed;
    }
}

TEST_F(BackgroundWindow, TheColourDialogSetsSwatchWindowAndBoxAndItsCancelChangesNothing)
{
    // The first colour dialog answers 255, and the second is cancelled.
    dialogs.colours << 255 << std::nullopt;
    QPointer<frmhaikei> w = open(HaikeiSettings{});
    ASSERT_TRUE(w);
    w->cmdbackcolor->click();
    EXPECT_EQ(w->txtbackcolor->text(), "FF");
    // The number 255 shows as pure red in the swatch, in the window and in the box.
    EXPECT_EQ(w->lblbackcolor->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 0, 0));
    w->cmdbackcolor->click();
    EXPECT_EQ(w->txtbackcolor->text(), "FF");
    // Each dialog opens on the current colour: the default 8404992 first, then the 255 the first
    // dialog chose.
    EXPECT_EQ(dialogs.log, (QStringList{"colour 8404992", "colour 255"}));
    w->cmdderire->click();
    EXPECT_EQ(firstline(), " 255 ");
}

TEST_F(BackgroundWindow, StretchDragAndUnstretchFollowTheReadPosition)
{
    QPointer<frmhaikei> w = open(withpicture(0));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->imghaikei->isVisible());
    // When not stretched, the picture keeps its own 40 × 30 pixels at the place that was read.
    EXPECT_EQ(w->imghaikei->geometry(), QRect(pxpoint(6000, 5100), QSize(40, 30)));

    // A real drag by the mouse: the picture follows, without limits.
    QTest::mousePress(w->imghaikei, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(w->imghaikei, QPoint(25, 15));
    QTest::mouseRelease(w->imghaikei, Qt::LeftButton, {}, QPoint(25, 15));
    // The drag moves 20 pixels right and 10 down, which here adds 300 and 150 twips: 6000 becomes
    // 6300 and 5100 becomes 5250.
    EXPECT_EQ(w->haikeileft, 6300);
    EXPECT_EQ(w->haikeitop, 5250);

    // Stretching moves the picture to the corner and sizes it to the background area.
    w->chkhaikeiautosize->click();
    EXPECT_EQ(w->imghaikei->geometry(), QRect(QPoint(0, 0), pxsize(haikeiWidthTwips, haikeiHeightTwips)));
    // The handlers take twips, so a move to −450, 300 puts the picture partly past the left edge,
    // and OK saves that place.
    w->imghaikei_MouseDown(0, 0);
    w->imghaikei_MouseMove(-450, 300);
    w->imghaikei_MouseUp();
    EXPECT_EQ(w->imghaikei->pos(), pxpoint(-450, 300));

    w->cmdderire->click();
    const HaikeiSettings saved = readhaikei();
    EXPECT_EQ(saved.haikeiautosize, 1);
    EXPECT_EQ(saved.haikeitop, 300);
    EXPECT_EQ(saved.haikeileft, -450);
}

TEST_F(BackgroundWindow, ClearingStretchAfterADragReturnsToThePlaceReadAtOpening)
{
    QPointer<frmhaikei> w = open(withpicture(1));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->imghaikei->geometry(), QRect(pxpoint(6000, 5100), pxsize(haikeiWidthTwips, haikeiHeightTwips)));
    w->imghaikei_MouseDown(0, 0);
    w->imghaikei_MouseMove(150, 150);
    w->imghaikei_MouseUp();
    w->chkhaikeiautosize->click();
    // Unstretching goes back to 6000, 5100 as read at opening, not to the place the picture was
    // dragged to while stretched.
    EXPECT_EQ(w->imghaikei->geometry(), QRect(pxpoint(6000, 5100), QSize(40, 30)));
}

TEST_F(BackgroundWindow, HidingThePictureLeavesThePreviewWhole)
{
    QPointer<frmhaikei> w = open(withpicture(0));
    ASSERT_TRUE(w);
    // Hiding hides the picture but keeps its loaded preview, so showing it again needs no reload.
    w->chkhaikeiimagenasi->click();
    EXPECT_FALSE(w->imghaikei->isVisible());
    EXPECT_FALSE(w->imghaikeiview->pixmap().isNull());
    w->chkhaikeiimagenasi->click();
    EXPECT_TRUE(w->imghaikei->isVisible());
    // The picture is hidden again so that OK saves the hidden state as 1.
    w->chkhaikeiimagenasi->click();
    w->cmdderire->click();
    EXPECT_EQ(readhaikei().haikeiimagenasi, 1);
}

TEST_F(BackgroundWindow, APathThatIsNoPictureShowsTheColourAloneAndKeepsItsText)
{
    // A folder and a text file are named as pictures, besides a missing file and a name with a
    // comma and quotes that is never created.
    QDir().mkdir("folder.png");
    writebytes("text.png", "not a picture");
    for (const char* path : {"missing.png", "folder.png", "text.png", "pic,with \"comma\".png"}) {
        HaikeiSettings s = withpicture(0);
        s.haikeiimage = QString::fromUtf8(path);
        QPointer<frmhaikei> w = open(s);
        ASSERT_TRUE(w);
        const QByteArray before = readbytes(settingsPath::haikei);
        // The path is kept as it was read, even with its comma and quotes, and the window shows
        // the colour alone with its message.
        EXPECT_EQ(w->txthaikeiimage->text(), s.haikeiimage);
        EXPECT_FALSE(w->imghaikei->isVisible()) << path;
        EXPECT_TRUE(w->imghaikeiview->pixmap().isNull()) << path;
        EXPECT_TRUE(w->lblwriteerror->isVisible()) << path;
        EXPECT_TRUE(w->lblwriteerror->text().endsWith(u"背景は色だけになります。")) << path;
        w->cmdderire->click();
        // OK then leaves the settings file byte for byte as it was.
        EXPECT_EQ(readbytes(settingsPath::haikei), before) << path;
    }
}

TEST_F(BackgroundWindow, TheOpenFileDialogLoadsItsChoiceAndItsCancelGoesOnWithTheTypedPath)
{
    // The first file dialog picks pic.png by its full path, and the second is cancelled.
    dialogs.files << QDir::current().absoluteFilePath("pic.png") << std::nullopt;
    QPointer<frmhaikei> w = open(HaikeiSettings{});
    ASSERT_TRUE(w);
    // The picture is hidden first, and choosing a file shows it again.
    w->chkhaikeiimagenasi->click();
    w->cmddialog->click();
    EXPECT_EQ(w->txthaikeiimage->text(), QDir::current().absoluteFilePath("pic.png"));
    EXPECT_FALSE(w->imghaikeiview->pixmap().isNull());
    EXPECT_TRUE(w->imghaikei->isVisible());
    EXPECT_EQ(dialogs.log.value(0), "open  " + haikeiPictureFilter);

    QImage wide(80, 20, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save("wide.png"));
    w->txthaikeiimage->setText("wide.png");
    // A cancelled dialog loads whatever path is typed, here the 80 × 20 wide.png, with no message.
    w->cmddialog->click();  // cancelled
    EXPECT_EQ(w->txthaikeiimage->text(), "wide.png");
    EXPECT_EQ(w->imghaikeiview->pixmap().size(), QSize(80, 20));
    EXPECT_FALSE(w->lblwriteerror->isVisible());
}

// The bytes of a small picture in a format Qt writes.
QByteArray picturebytes(const char* format)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    // Each pixel gets its own colour so that compressed formats hold real coded data.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, QColor(6 * x, 8 * y, (x * y) % 256));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return buffer.data();
}

// A JPEG cut short in its coded data, which Qt's reader takes for a whole picture.
QByteArray cutjpegbytes()
{
    const QByteArray whole = picturebytes("JPEG");
    return whole.left(whole.indexOf("\xFF\xDA") + 40);  // the start of its scan
}

// Computes the bitwise, reflected CRC-32 that each PNG chunk ends with. It starts from all ones,
// shifts one bit at a time, applies 0xEDB88320 whenever the low bit is 1, and inverts the result
// at the end.
quint32 crc32of(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0U - (crc & 1)));
    }
    return ~crc;
}

// The start of a PNG of 20000 x 20000 one-bit pixels, which Qt would hold in 1.6 GB:
// its header and first row, all that the reader may look at before it refuses the size.
QByteArray hugepngstart()
{
    // PNG stores its lengths and sizes big-endian.
    const auto bigendian = [](quint32 v) {
        QByteArray bytes(4, '\0');
        qToBigEndian(v, bytes.data());
        return bytes;
    };
    // Builds a PNG chunk as data length, type, data, then the CRC over type and data, so the chunk
    // passes its check.
    const auto chunk = [&bigendian](const QByteArray& type, const QByteArray& data) {
        return bigendian(data.size()) + type + data + bigendian(crc32of(type + data));
    };
    constexpr quint32 side = 20000;
    const QByteArray header = bigendian(side) + bigendian(side) + QByteArray("\x01\0\0\0\0", 5);  // 1-bit grey
    // One row of a 1-bit image is a filter byte plus 20000 / 8 = 2500 bytes of pixels, 2501 bytes
    // in all.
    const QByteArray firstRow(1 + side / 8, '\0');
    // qCompress puts the length of the data before the zlib stream that a PNG holds.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", qCompress(firstRow).mid(4));
}

// One file the dialog picks: its name, how its bytes are made, and a piece of the message
// expected.
struct UnreadablePicture {
    const char* name;
    const char* file;
    std::function<QByteArray()> bytes;  // none: the path is made by the row
    const char* says;
};

void PrintTo(const UnreadablePicture& c, std::ostream* os) { *os << c.name; }

// Each row runs on BackgroundWindow, so each one has the green pic.png to fall back on.
class PictureThatCannotBeRead : public BackgroundWindow, public testing::WithParamInterface<UnreadablePicture> { };

// Chosen in the dialog, the file is refused with a message that says why; the picture,
// its path and what OK saves stay those of the previous setting.
TEST_P(PictureThatCannotBeRead, IsRefusedWithAMessageAndThePreviousPictureStays)
{
    const UnreadablePicture& row = GetParam();
    const QString path = QDir::current().absoluteFilePath(QString::fromUtf8(row.file));
    // Only rows with bytes write a file; for the others the path is used as it stands.
    if (row.bytes) writebytes(path, row.bytes());
    dialogs.files << path;
    // The window opens with pic.png stretched and no message shown, so any message after the
    // dialog comes from the refused file.
    QPointer<frmhaikei> w = open(withpicture(1));
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->lblwriteerror->isVisible());
    w->cmddialog->click();
    EXPECT_TRUE(w->lblwriteerror->isVisible());
    EXPECT_TRUE(w->lblwriteerror->text().contains(QString::fromUtf8(row.says)))
        << w->lblwriteerror->text().toStdString();
    EXPECT_TRUE(w->lblwriteerror->text().endsWith(u"背景画像は前の設定のままです。"));
    // The path, the preview and the shown picture all stay those of pic.png, and OK saves pic.png.
    EXPECT_EQ(w->txthaikeiimage->text(), "pic.png");
    EXPECT_EQ(w->imghaikeiview->pixmap().size(), QSize(40, 30));
    EXPECT_TRUE(w->imghaikei->isVisible());
    w->cmdderire->click();
    EXPECT_EQ(readhaikei().haikeiimage, "pic.png");
}

const UnreadablePicture unreadablePictures[] = {
    // The dialog offers metafiles, which no image reader here decodes: a placeable
    // metafile's key and an enhanced metafile's header.
    {"WindowsMetafile", "chart.wmf", [] { return QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(40, '\x01'); },
        "読み込めない種類の画像です"},
    {"EnhancedMetafile", "chart.emf",
        [] { return QByteArray("\x01\0\0\0\x6C\0\0\0", 8) + QByteArray(32, '\0') + " EMF" + QByteArray(64, '\0'); },
        "読み込めない種類の画像です"},
    {"PngCutShort", "cut.png", [] { return picturebytes("PNG").left(60); }, "壊れているかもしれません"},
    {"PngWithADamagedHeader", "damaged.png",
        [] {
            QByteArray bytes = picturebytes("PNG");
            bytes[20] = '\x7F';  // the width in the header chunk, its check sum now wrong
            return bytes;
        },
        "壊れているかもしれません"},
    {"JpegWithoutItsFrame", "damaged.jpg", [] { return picturebytes("JPEG").left(24) + QByteArray(200, '\x55'); },
        "壊れているかもしれません"},
    {"JpegCutShortInItsScan", "cut.jpg", cutjpegbytes, "壊れているかもしれません"},
    {"PngTooLargeToHold", "huge.png", hugepngstart, "大きすぎて読み込めません（20000×20000 ピクセル。"},
    {"TextNamedAsAPicture", "notes.jpg", [] { return QByteArray("not a picture"); }, "読み込めない種類の画像です"},
    {"MissingFile", "gone.png", nullptr, "見つかりません"},
    {"Folder", "data", nullptr, "フォルダです"},
};

// Each test is named after its row.
INSTANTIATE_TEST_SUITE_P(Files, PictureThatCannotBeRead, testing::ValuesIn(unreadablePictures),
    [](const testing::TestParamInfo<UnreadablePicture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v
