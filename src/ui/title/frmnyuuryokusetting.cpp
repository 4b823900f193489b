/*
 * Lets the player choose romaji or kana input. It keeps the whole RomakanaSettings read at opening
 * and changes only nyuuryoku when an option is clicked. OK writes the settings and emits the
 * parsed method.
 */
#include "ui/title/frmnyuuryokusetting.h"

#include "ui/common/controls.h"
#include "ui/common/windowframe.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace n7v {

namespace {
QRadioButton* makeoption(QWidget* parent, double left, double top)
{
    auto* option = new QRadioButton(parent);
    placetwips(*option, left, top, 255, 255);
    return option;
}
}  // namespace

frmnyuuryokusetting::frmnyuuryokusetting(WindowContext& context, QWidget* title)
    : SmallWindow(context, frameof<frmnyuuryokusetting>(), title, 6045, 3975)
{
    cmddesire = makebutton(this, QStringLiteral("決定(&O)"), 2640, 3360, dialogButtonWidthTwips);
    cmdreturn = makebutton(this, QStringLiteral("キャンセル(&C)"), 4320, 3360, dialogButtonWidthTwips);
    Label1 = makelabel(this, QStringLiteral("入力方式の設定"), 360, 840);
    oproma = makeoption(this, 1080, 1680);
    Label2 = makelabel(this, QStringLiteral("ローマ字入力　(qwerty)"), 1440, 1680);
    opkana = makeoption(this, 1080, 2040);
    Label3 = makelabel(this, QStringLiteral("カナ入力　(JISカナ)"), 1440, 2040);
    // Romaji is checked first, so a text that names no method still shows a choice. Form_Load
    // changes the choice only when the text parses.
    oproma->setChecked(true);
    setcancelbutton(cmdreturn);
    connect(cmdreturn, &QPushButton::clicked, this, &FramedWindow::cancel);
    connect(oproma, &QRadioButton::clicked, this, &frmnyuuryokusetting::oproma_Click);
    connect(opkana, &QRadioButton::clicked, this, &frmnyuuryokusetting::opkana_Click);
    connect(cmddesire, &QPushButton::clicked, this, &frmnyuuryokusetting::cmddesire_Click);
    Form_Load();
    cmddesire->setFocus();
}

void frmnyuuryokusetting::Form_Load()
{
    romakana = readromakana();
    const std::optional<InputMethod> nyuuryoku = parseinputmethod(romakana.nyuuryoku);
    // If parsing fails, the romaji button stays checked but nyuuryoku keeps the unreadable text,
    // and OK writes it back.
    if (nyuuryoku) (*nyuuryoku == InputMethod::kana ? opkana : oproma)->setChecked(true);
}

// This is connected to clicked rather than toggled, so the setChecked calls above do not rewrite
// the text.
void frmnyuuryokusetting::oproma_Click() { romakana.nyuuryoku = inputmethodtext(InputMethod::roma); }

void frmnyuuryokusetting::opkana_Click() { romakana.nyuuryoku = inputmethodtext(InputMethod::kana); }

void frmnyuuryokusetting::cmddesire_Click()
{
    QString error;
    // If the write fails, the window stays open and nothing is emitted.
    if (!writeromakana(romakana, &error)) return showwriteerror(error);
    Form_Unload();
    // This emits an empty value when the saved text still names no method.
    emit inputmethodsaved(parseinputmethod(romakana.nyuuryoku));
    close();
}

}  // namespace n7v
