#include "ui/common/windowframe.h"

#include "core/common/fileops.h"
#include "core/common/settings.h"
#include "platform/colours.h"
#include "platform/twips.h"
#include "ui/common/windowcontext.h"
#include "ui/common/windowstack.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace n7v {

void lockparent(QWidget& parent, const QWidget& window) { setwindowlocked(parent, window, true); }

void unlockparent(QWidget& parent, const QWidget& window) { setwindowlocked(parent, window, false); }

void copytitleicon(const WindowContext& context, QWidget& window)
{
    if (context.hastitleicon()) window.setWindowIcon(context.titleicon());
}

void placeonparent(QWidget& window, const QWidget& parent)
{
    // Two top-level windows share outer corners; otherwise the two may live in
    // different containers, so the corner goes through screen coordinates.
    const bool bothTopLevel = parent.isWindow() && window.isWindow();
    const QPoint corner = bothTopLevel ? parent.pos() : parent.mapToGlobal(QPoint(0, 0));
    QWidget* container = window.isWindow() ? nullptr : window.parentWidget();
    window.move(container ? container->mapFromGlobal(corner) : corner);
}

void makecaption(const WindowContext& context, QWidget& window, const QString& owntext)
{
    window.setWindowTitle(context.titlecaption() + QChar(0x3000) + owntext);
}

void applyhaikei(QWidget& window, QLabel& imghaikei)
{
    const HaikeiSettings haikei = readhaikei();
    QPalette back = window.palette();
    back.setColor(QPalette::Window, colourfromnumber(haikei.backcolor));
    window.setPalette(back);
    window.setAutoFillBackground(true);
    imghaikei.lower();
    // A picture that cannot be loaded is left out: only the colour shows.
    const QPixmap picture = haikei.haikeiimagenasi == 0 ? haikeipicture(haikei.haikeiimage) : QPixmap();
    showhaikeipicture(imghaikei, picture, haikei.haikeiautosize == 1, haikei.haikeitop, haikei.haikeileft);
}

namespace {

// Qt refuses a picture whose pixels would take more memory than its allocation
// limit (counting at least 32 bits a pixel, the depth it is drawn at) and then says
// no more than that the read failed. The size in the file's header tells beforehand.
QString toolargemessage(const QImageReader& reader, const QString& path)
{
    const QSize size = reader.size();
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!size.isValid() || limit == 0) return {};
    const QImage::Format format = reader.imageFormat();
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 mostPixels = limit / (std::max(bits, 32) / 8);
    if (qint64(size.width()) * size.height() <= mostPixels) return {};
    return QStringLiteral(
        "「%1」は大きすぎて読み込めません（%2×%3 ピクセル。読み込めるのは全部で %4 ピクセルまでです）。")
        .arg(path, QString::number(size.width()), QString::number(size.height()),
            QLocale(QLocale::Japanese).toString(mostPixels));
}

// Where the JPEG marker at `at` (0xFF and its code) ends, with its segment when it
// has one: a segment is passed over by its length, as its bytes may be anything.
qsizetype jpegmarkerend(QByteArrayView bytes, qsizetype at)
{
    const auto code = uchar(bytes.at(at + 1));
    if (code == 0xFF) return at + 1;  // a fill byte: the marker follows
    // A stuffed 0 or a restart marker in a scan's coded data, or a marker without a segment.
    const bool standalone = code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD8);
    if (standalone) return at + 2;
    if (at + 3 >= bytes.size()) return bytes.size();
    return at + 2 + (uchar(bytes.at(at + 2)) << 8 | uchar(bytes.at(at + 3)));
}

// libjpeg reads a JPEG cut short up to where it stops and leaves the rest of the
// picture grey with no more than a warning, so Qt's reader reports a success. A
// whole JPEG reaches its end-of-image marker, which no scan's coded data can hold:
// there a 0xFF byte comes before a stuffed 0 or a restart marker only.
bool jpegreachesitsend(QByteArrayView bytes)
{
    constexpr uchar endOfImage = 0xD9;
    for (qsizetype at = bytes.indexOf('\xFF', 2); at >= 0 && at + 1 < bytes.size();
         at = bytes.indexOf('\xFF', jpegmarkerend(bytes, at))) {
        if (uchar(bytes.at(at + 1)) == endOfImage) return true;
    }
    return false;
}

// The file seen whole without a copy of it: its pages are read as the walk reaches them.
bool jpegfilereachesitsend(QFile& file)
{
    const uchar* bytes = file.map(0, file.size());
    return bytes && jpegreachesitsend(QByteArrayView(bytes, file.size()));
}

// Why the picture of the open file at `path` cannot be shown, or "" when `picture` holds it.
QString readopenpicture(QFile& file, const QString& path, QImage& picture)
{
    QImageReader reader(&file);
    if (QString toolarge = toolargemessage(reader, path); !toolarge.isEmpty()) return toolarge;
    const bool jpeg = reader.format() == "jpeg";  // told no more once read
    picture = reader.read();
    if (picture.isNull() && reader.error() == QImageReader::UnsupportedFormatError)
        return QStringLiteral(
            "「%1」はこのゲームでは読み込めない種類の画像です（JPEG・PNG・GIF・BMP などが使えます）。")
            .arg(path);
    const bool whole = !picture.isNull() && (!jpeg || jpegfilereachesitsend(file));
    if (whole) return QString();
    return QStringLiteral("「%1」は画像として読み込めません。ファイルが壊れているかもしれません。").arg(path);
}

}  // namespace

// A path naming a FIFO or a device is never opened, where reading would block.
QImage readpicture(const QString& path, QString* problem)
{
    QFile file(path);
    const FileOpened opened = openregularfile(file);
    if (opened != FileOpened::yes) {
        if (problem) {
            const QString notafile = notregularfile(path);  // missing, a folder, a FIFO, a device
            *problem = notafile.isEmpty() ? QStringLiteral("「%1」を開けません。").arg(path) : notafile;
        }
        return QImage();
    }
    QImage picture;
    const QString why = readopenpicture(file, path, picture);
    if (why.isEmpty()) return picture;
    if (problem) *problem = why;
    return QImage();
}

QPixmap haikeipicture(const QString& path) { return QPixmap::fromImage(readpicture(path)); }

void showhaikeipicture(QLabel& imghaikei, const QPixmap& picture, bool stretch, double top, double left)
{
    imghaikei.setPixmap(picture);
    imghaikei.setVisible(!picture.isNull());
    if (picture.isNull()) return;
    imghaikei.setScaledContents(stretch);
    imghaikei.resize(stretch ? pxsize(haikeiWidthTwips, haikeiHeightTwips) : picture.size());
    imghaikei.move(pxpoint(left, top));
}

void makefullsize(const WindowContext& context, QWidget& window, int widthTwips, int heightTwips)
{
    QWidget* clientArea = context.clientarea();
    // A window made as a dialog of the frame already has the frame as its parent but
    // is still a window of its own: it becomes a plain child too.
    if (clientArea && (window.parentWidget() != clientArea || window.isWindow()))
        window.setParent(clientArea, Qt::Widget);
    // Not the frame's workspace role, which would also turn the labels' text light. Set
    // only where it changes something: setting it hands the palette to every control again.
    if (window.backgroundRole() != QPalette::Window) window.setBackgroundRole(QPalette::Window);
    window.setFixedSize(pxsize(widthTwips, heightTwips));
    window.raise();
    joinwindowstack(window);
}

}  // namespace n7v
