/*
 * Builds the small-window mode dialog in twips, loads mini.ini into its check box and caption box,
 * and on OK writes both back, reports them and closes. The controls must exist before Form_Load
 * fills them. Cancel and the close box go through FramedWindow::cancel, which writes nothing.
 */
#include "ui/title/frmmini.h"

#include "core/common/settings.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/programicons.h"
#include "ui/common/windowframe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace n7v {

namespace {
// Used for the two notes whose text runs over more than one line within the given width.
QLabel* makewrappedlabel(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    QLabel* label = makelabel(parent, text, left, top, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setfittedtext(*label, text);
    return label;
}
}  // namespace

frmmini::frmmini(WindowContext& context, QWidget* title)
    : SmallWindow(context, frameof<frmmini>(), title, 7005, 5190)
{
    buildcontrols();
    setcancelbutton(cmdreturn);
    connect(cmdreturn, &QPushButton::clicked, this, &FramedWindow::cancel);
    connect(cmddecide, &QPushButton::clicked, this, &frmmini::cmddecide_Click);
    Form_Load();
}

void frmmini::buildcontrols()
{
    Label1 = makelabel(this, QStringLiteral("タイピングを省スペースで出来ます。"), 240, 360);
    chkminiari = new QCheckBox(this);
    placetwips(*chkminiari, 600, 720, 255, 255);
    Label9 = makelabel(this, QStringLiteral("省スペースモード"), 960, 720);
    Label8 = makelabel(this, QStringLiteral("★注意★"), 240, 1080);
    Label6 = makewrappedlabel(this,
        QStringLiteral("設定後、表示したい文字を各文字表示設定の太線のすぐ下に移動させてください。移動させてない場合は"
                       "表示されません。"),
        480, 1320, 6375, 360);
    Label7 = makewrappedlabel(this,
        QStringLiteral("タイプ終了後小さなウィンドウが出てきます。成績を見たい場合はクリックしてください。また、標準モ"
                       "ードと同じように、そのウィンドウは[Esc]で消せます。"),
        480, 1680, 6375, 540);
    Label5 = makelabel(this, QStringLiteral("おまけ設定"), 120, 2280);
    Label3 = makelabel(this, QStringLiteral("省スペースモード時のフォームアイコン"), 240, 2640);
    imageminiicon = new QLabel(this);
    placetwips(*imageminiicon, 840, 3000, 480, 480);
    imageminiicon->setPixmap(miniicon().pixmap(pxsize(480, 480)));
    Label4 = makelabel(this, QStringLiteral("変更できません。"), 2280, 3120);
    Label2 = makelabel(this, QStringLiteral("省スペースモード時のフォームキャプション"), 240, 3720);
    txtminicaption = new QLineEdit(this);
    // Limits the typed caption to settingsTextLimit characters.
    txtminicaption->setMaxLength(settingsTextLimit);
    placetwips(*txtminicaption, 960, 4080, 3015, 285);
    cmddecide = makebutton(this, QStringLiteral("決定(&O)"), 3600, 4560, dialogButtonWidthTwips);
    cmdreturn = makebutton(this, QStringLiteral("キャンセル(&C)"), 5400, 4560, dialogButtonWidthTwips);
}

void frmmini::Form_Load()
{
    const MiniSettings setting = readmini();
    miniari = setting.miniari;
    minicaption = setting.minicaption;
    // A stored value other than 0 or 1 leaves the box unchecked. OK then writes 0 for it.
    if (miniari == 1)
        chkminiari->setChecked(true);
    else if (miniari == 0)
        chkminiari->setChecked(false);
    txtminicaption->setText(minicaption);
}

void frmmini::cmddecide_Click()
{
    minicaption = txtminicaption->text();
    // OK always writes 0 or 1, whatever the file held.
    miniari = chkminiari->isChecked() ? 1 : 0;
    QString error;
    const MiniSettings mini{miniari, minicaption};
    // If the write fails, the window stays open and nothing is reported.
    if (!writemini(mini, &error)) return showwriteerror(error);
    Form_Unload();
    // The signal carries exactly the values just written, so the owner applies what the file now
    // holds.
    emit minisaved(mini);
    close();
}

}  // namespace n7v
