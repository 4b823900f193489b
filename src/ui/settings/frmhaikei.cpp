/*
 * Runs the background window: Form_Load reads haikei.ini into asread and fills the controls, the
 * colour and the preview from it; the buttons and boxes then change the preview, the stored
 * position and the path box; and OK builds the settings anew from the boxes and the position and
 * writes them. Pictures are read through readhaikeipicture, which reports a bad file by message
 * and leaves the caller to keep the old picture. Dragging the picture is done in eventFilter,
 * which turns the picture's mouse events into twips.
 */
#include "ui/settings/frmhaikei.h"

#include "core/common/settings.h"
#include "platform/colours.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/windowframe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace n7v {

// Pairs of a caption and its patterns, each closed by |, ending with all files.
const QString haikeiPictureFilter
    = QStringLiteral("JPEG ｲﾒｰｼﾞ(*.jpg)|*.jpg|GIF ｲﾒｰｼﾞ (*.gif)|*.gif|ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp *.dib)|*.bmp;*.dib|"
                     "ﾒﾀﾌｧｲﾙ (*.wmf *.emf)|*.wmf;*.emf|ｱｲｺﾝ (*.ico *.cur)|*.ico;*.cur|すべてのファイル (*.*)|*.*|");

namespace {
constexpr qint64 whiteColour = 16777215;
}

qint64 backcolorfromhex(const QString& text, qint64 current)
{
    const QString digits = text.trimmed();
    const auto isHexDigit
        = [](QChar c) { return (c >= u'0' && c <= u'9') || (c.toUpper() >= u'A' && c.toUpper() <= u'F'); };
    // At most eight digits fit toUInt's 32 bits, so the number read is never cut short; lower-case
    // digits pass the check through toUpper.
    if (digits.isEmpty() || digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), isHexDigit)) return current;
    const quint32 bits = digits.toUInt(nullptr, 16);
    // Through qint32 a set top bit turns the value negative and gives 0, and a larger 7-digit
    // value is held at white: "1000000" reads 16777216 and saves as 16777215.
    return std::clamp<qint64>(static_cast<qint32>(bits), 0, whiteColour);
}

// No padding: 255 gives "FF" and 8404992 gives "804000".
QString hexfrombackcolor(qint64 colour) { return QString::number(colour, 16).toUpper(); }

frmhaikei::frmhaikei(WindowContext& context, QWidget* parent)
    : FramedWindow(context, frameof<frmhaikei>(), parent, nullptr, Qt::Window, ownBackground)
{
    buildcontrols();
    setcancelbutton(cmdbreak);
    connect(cmdbreak, &QPushButton::clicked, this, &FramedWindow::cancel);
    connect(cmdbackcolor, &QPushButton::clicked, this, &frmhaikei::cmdbackcolor_Click);
    connect(cmddialog, &QPushButton::clicked, this, &frmhaikei::cmddialog_Click);
    connect(chkhaikeiimagenasi, &QCheckBox::clicked, this, &frmhaikei::chkhaikeiimagenasi_Click);
    connect(chkhaikeiautosize, &QCheckBox::clicked, this, &frmhaikei::chkhaikeiautosize_Click);
    connect(cmdderire, &QPushButton::clicked, this, &frmhaikei::cmdderire_Click);
    imghaikei->installEventFilter(this);
    imghaikei->setToolTip(QStringLiteral("画像を動かせます"));
    imghaikei->setCursor(Qt::SizeAllCursor);
    Form_Load();
    setfirstfocus(cmdderire);
}

void frmhaikei::buildcontrols()
{
    // OK comes first in the tab order, so it holds the focus when the window opens.
    cmdderire = makebutton(this, QStringLiteral("決定(&O)"), 6000, 7080);
    cmdbreak = makebutton(this, QStringLiteral("キャンセル(&C)"), 7920, 7080);

    Label25 = makelabel(this, QStringLiteral("プレイバックカラー"), 360, 240);
    lblbackcolor = makelabel(this, QString(), 360, 540, 855, 615);
    lblbackcolor->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblbackcolor->setAutoFillBackground(true);
    txtbackcolor = new QLineEdit(this);
    placetwips(*txtbackcolor, 1440, 540, 1215, 315);
    Label27 = makelabel(this, QStringLiteral("(デフォルト　804000)"), 2760, 570);
    Label26 = makelabel(this, QStringLiteral("(黒000000～FFFFFF白)"), 2760, 810);
    cmdbackcolor = makebutton(this, QStringLiteral("ダイアログから変更(&D)"), 1440, 1080, 2295, 375);

    makelabel(this, QStringLiteral("背景画像"), 360, 1560);
    txthaikeiimage = new QLineEdit(this);
    txthaikeiimage->setMaxLength(settingsPathLimit);
    placetwips(*txthaikeiimage, 360, 1860, 5535, 315);
    cmddialog = makebutton(this, QStringLiteral("参照(&B)"), 6000, 1830, 1095, 375);
    chkhaikeiimagenasi = new QCheckBox(this);
    placetwips(*chkhaikeiimagenasi, 360, 2340, 240, 240);
    Label8 = makelabel(this, QStringLiteral("非表示"), 660, 2340);
    chkhaikeiautosize = new QCheckBox(this);
    placetwips(*chkhaikeiautosize, 360, 2700, 240, 240);
    Label7 = makelabel(this, QStringLiteral("画像のオートサイズ(初めは画面一杯に表示されます。）"), 660, 2700);

    imghaikeiview = new QLabel(this);
    imghaikeiview->setScaledContents(true);
    imghaikeiview->setFrameStyle(QFrame::Box | QFrame::Plain);
    placetwips(*imghaikeiview, 7200, 240, 2535, 2055);
    Label4 = makelabel(this, QStringLiteral("ベスト画像サイズ 660×510"), 7200, 2370);

    const char16_t* const notes[] = {
        u"★注意★",
        u"プログラムと別のドライブにある画像を選ぶとエラーになることがあります。",
        u"画像によっては画面がちらついたり暗くなったりします。暗めで模様の少ない画像が最適です。",
        u"選んだ画像ファイルを後で削除すると、data/setting/ フォルダを元に戻すまで正しく動かなくなります。",
        u"画像の色合いはフリーの画像ビューアなどで調整できます。",
    };
    for (int i = 0; i < static_cast<int>(std::size(notes)); ++i)
        makelabel(this, QString::fromUtf16(notes[i]), 360, 3360 + 300 * i);
}

void frmhaikei::setbackcolor(qint64 colour)
{
    backcolor = colour;
    // Both the window and the swatch take the colour, so the window itself previews it.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblbackcolor)}) {
        QPalette back = w->palette();
        back.setColor(QPalette::Window, colourfromnumber(colour));
        w->setPalette(back);
    }
    setAutoFillBackground(true);
}

void frmhaikei::setpicture(const QPixmap& picture)
{
    picture_ = picture;
    imghaikeiview->setPixmap(picture_);
}

// The picture of the path, or nothing after a message saying why it cannot be
// read, followed by `consequence`; an empty path is no picture, said by no message.
std::optional<QPixmap> frmhaikei::readhaikeipicture(const QString& path, const QString& consequence)
{
    if (path.isEmpty()) return QPixmap();
    QString problem;
    const QImage picture = readpicture(path, &problem);
    if (picture.isNull()) {
        // The reader's own reason comes first and the caller's consequence follows, in one
        // message.
        showmessage(problem + consequence);
        return std::nullopt;
    }
    return QPixmap::fromImage(picture);
}

// The picture in place: stretched or at its own size, hidden by the no-picture box.
void frmhaikei::showpicture()
{
    showhaikeipicture(*imghaikei, picture_, chkhaikeiautosize->isChecked(), haikeitop, haikeileft);
    // Hidden after it is placed, so a checked no-picture box wins whatever showhaikeipicture did.
    if (chkhaikeiimagenasi->isChecked()) imghaikei->hide();
}

void frmhaikei::Form_Load()
{
    int problems = 0;
    asread = readhaikei(&problems);
    showreadproblem(settingsPath::haikei, problems);
    setbackcolor(asread.backcolor);
    txtbackcolor->setText(hexfrombackcolor(asread.backcolor));
    txthaikeiimage->setText(asread.haikeiimage);
    // Kept so that a failed choice later can put this path back in the box.
    picturepath_ = asread.haikeiimage;
    // value_or leaves no picture when it cannot be read, so the background is colour only.
    if (problems == 0)
        setpicture(
            readhaikeipicture(asread.haikeiimage, QStringLiteral("背景は色だけになります。")).value_or(QPixmap()));
    else  // the message about the file itself stays
        setpicture(haikeipicture(asread.haikeiimage));
    // Any nonzero value checks the no-picture box, but only exactly 1 checks the stretch box.
    chkhaikeiimagenasi->setChecked(asread.haikeiimagenasi != 0);
    chkhaikeiautosize->setChecked(asread.haikeiautosize == 1);
    haikeitop = asread.haikeitop;
    haikeileft = asread.haikeileft;
    showpicture();
}

void frmhaikei::cmdbackcolor_Click()
{
    const auto colour = appdialogs().choosecolour(this, backcolor);
    if (!colour) return;
    setbackcolor(*colour);
    // The text box is updated too, since OK saves the text, not backcolor.
    txtbackcolor->setText(hexfrombackcolor(*colour));
}

// A file that cannot be read as a picture leaves the picture as it was, and the path
// box names it again.
void frmhaikei::cmddialog_Click()
{
    const QString chosen = appdialogs().openfile(this, haikeiPictureFilter, txthaikeiimage->text());
    const std::optional<QPixmap> picture = readhaikeipicture(chosen, QStringLiteral("背景画像は前の設定のままです。"));
    // picturepath_ is the last good choice, so the box goes back to it.
    if (!picture) return txthaikeiimage->setText(picturepath_);
    hidemessage();
    txthaikeiimage->setText(chosen);
    picturepath_ = chosen;
    setpicture(*picture);
    showpicture();
}

void frmhaikei::chkhaikeiimagenasi_Click() { showpicture(); }

void frmhaikei::chkhaikeiautosize_Click()
{
    const bool stretch = chkhaikeiautosize->isChecked();
    // Stretching puts the picture at 0,0; clearing the box brings back the place read at opening,
    // so any drag in between is lost.
    haikeitop = stretch ? 0 : asread.haikeitop;
    haikeileft = stretch ? 0 : asread.haikeileft;
    showpicture();
}

void frmhaikei::imghaikei_MouseDown(double x, double y)
{
    // The grab point, in twips inside the picture, stays fixed for the whole drag.
    dragging_ = true;
    dragx_ = x;
    dragy_ = y;
}

void frmhaikei::imghaikei_MouseMove(double x, double y)
{
    if (!dragging_) return;
    // No limits: the picture may leave the window, and that place is saved.
    haikeitop += y - dragy_;
    // dragx_ and dragy_ stay as they are: the picture moves by the pointer's offset from the grab
    // point, which brings the pointer back to it; pressing at x 100 and moving to 130 moves the
    // picture 30 twips right.
    haikeileft += x - dragx_;
    imghaikei->move(pxpoint(haikeileft, haikeitop));
}

void frmhaikei::imghaikei_MouseUp() { dragging_ = false; }

bool frmhaikei::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imghaikei) return FramedWindow::eventFilter(watched, event);
    // Null for other events; at() is called only in the three mouse cases, where the event is a
    // QMouseEvent.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);  // read in the mouse cases only
    const auto at
        = [mouse] { return QPointF(twips(qRound(mouse->position().x())), twips(qRound(mouse->position().y()))); };
    switch (event->type()) {
    // Returning true keeps the picture itself from handling the press, move and release.
    case QEvent::MouseButtonPress: imghaikei_MouseDown(at().x(), at().y()); return true;
    case QEvent::MouseMove: imghaikei_MouseMove(at().x(), at().y()); return true;
    case QEvent::MouseButtonRelease: imghaikei_MouseUp(); return true;
    default: return FramedWindow::eventFilter(watched, event);
    }
}

void frmhaikei::cmdderire_Click()
{
    HaikeiSettings s;
    // A typed colour that is not valid hexadecimal saves the colour shown in the swatch instead.
    s.backcolor = backcolorfromhex(txtbackcolor->text(), backcolor);
    s.haikeiimage = txthaikeiimage->text();
    s.haikeiimagenasi = chkhaikeiimagenasi->isChecked() ? 1 : 0;
    s.haikeiautosize = chkhaikeiautosize->isChecked() ? 1 : 0;
    s.haikeitop = haikeitop;
    s.haikeileft = haikeileft;
    QString error;
    // A failed write shows the error and leaves the window open with the settings unsaved.
    if (!writehaikei(s, &error)) return showwriteerror(error);
    closesaved();
}

}  // namespace n7v
