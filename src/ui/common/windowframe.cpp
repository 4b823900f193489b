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
#include <QPixmap>
#include <QWidget>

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
    QImageReader reader(&file);
    QImage picture = reader.read();
    if (picture.isNull() && problem)
        *problem = reader.error() == QImageReader::UnsupportedFormatError
            ? QStringLiteral("「%1」はこのゲームでは読み込めない種類の画像です（JPEG・PNG・GIF・BMP などが使えます）。")
                  .arg(path)
            : QStringLiteral("「%1」は画像として読み込めません。ファイルが壊れているかもしれません。").arg(path);
    return picture;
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
