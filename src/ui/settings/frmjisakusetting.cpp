/*
 * Builds the custom-word settings window from twip-placed controls, fills it in Form_Load from the
 * settings file, and writes it back when OK is clicked. The constructor builds every control
 * first, then wires the buttons, then calls Form_Load, so the load can dereference each pointer
 * member. On OK, settingsfromcontrols gathers the controls into a JisakuSettings and checks the
 * level interval and the clear-character count. Only a value that passes reaches
 * writejisakusetting, and the window closes as saved only when that write succeeds.
 */
#include "ui/settings/frmjisakusetting.h"

#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "core/game/customwordsettings.h"
#include "platform/dialogs.h"
#include "ui/common/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace n7v {

using namespace Qt::StringLiterals;

// Pairs of description and pattern list separated by '|', with the patterns of one list separated
// by ';', and a trailing '|' after the last pair.
const QString jisakuwordfilter = u"テキスト ファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*|"_s;
// The first pair matches every media extension at once, each later pair narrows to one kind, and
// the last pair matches any file.
const QString jisakumusicfilter
    = u"全てのメディアファイル|*.cda;*.mid;*.rmi;*.midi;*.asf;*.wm;*.wma;*.wmv;*.wmd;*.wav;*.snd;*.au;*.aif;*.aifc;"
      u"*.aiff;*.wma;*.mp3;*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe;*.asx;*.wax;*.m3u;*.wpl;*.wvx;*.wmx|"
      u"CDオーディオトラック(*.cda)|*.cda|"
      u"MIDIファイル(*.mid *.rmi *.midi)|*.mid;*.rmi;*.midi|"
      u"Windows Mediaファイル(*.asf *.wm *.wma *.wmv *.wmd)|*.asf;*.wm;*.wma;*.wmv;*.wmd|"
      u"オーディオファイル(*.wav *.snd *.au *.aif *.aifc *.aiff *.wma *.mp3)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*."
      u"wma;*.mp3|"
      u"ビデオファイル(*.avi *.wmv)|*.avi;*.wmv|"
      u"ムービーファイル(MPEG)(*.mpeg *.mpg *.m1v *.mp2 *.mpa *.mpe)|*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe|"
      u"メディア再生リスト(*.asx *.wax *.m3u *.wpl *.wvx *.wmx)|*.asx;*.wax;*.m3u;*.wpl;*.wvx;*.wmx|"
      u"すべてのファイル (*.*)|*.*|"_s;

namespace {

// The level grid fills columns top to bottom: each column holds 15 rows of 240 twips starting 3300
// twips down, and the next column begins 2400 twips to the right.
constexpr int levelRowsPerColumn = 15;
constexpr int levelRowPitch = 240;
constexpr int levelGridTop = 3300;
constexpr int levelColumnWidth = 2400;
// Each row's caption takes the first 780 twips of its column, less 60 as a gap, and its text box
// starts right after.
constexpr int levelCaptionWidth = 780;

// A check box or option without a caption of its own: its label stands beside it.
template <typename Box> Box* makebox(QWidget* parent, double left, double top)
{
    // Box is QCheckBox or QRadioButton in this file; both are built from a parent alone, so one
    // template serves both.
    auto* box = new Box(parent);
    placetwips(*box, left, top, 255, 255);
    return box;
}

// Takes no more than its line of the settings file may hold.
QLineEdit* maketextbox(
    QWidget* parent, double left, double top, double width, double height = 300, int limit = settingsTextLimit)
{
    auto* box = new QLineEdit(parent);
    // The limit defaults to settingsTextLimit; the path boxes pass settingsPathLimit instead.
    box->setMaxLength(limit);
    placetwips(*box, left, top, width, height);
    return box;
}

}  // namespace

// Controls must exist before the connections and Form_Load, which dereference them; focus is given
// to OK only after the load.
frmjisakusetting::frmjisakusetting(WindowContext& context, QWidget* title)
    : FramedWindow(context, frameof<frmjisakusetting>(), title, nullptr, Qt::Window)
{
    buildcontrols();
    // setcancelbutton registers cmdreturn, and its click is connected separately to
    // FramedWindow::cancel.
    setcancelbutton(cmdreturn);
    connect(cmdreturn, &QPushButton::clicked, this, &FramedWindow::cancel);
    connect(cmddialogword, &QPushButton::clicked, this, &frmjisakusetting::cmddialogword_Click);
    connect(cmddialogmusic, &QPushButton::clicked, this, &frmjisakusetting::cmddialogmusic_Click);
    connect(cmddesire, &QPushButton::clicked, this, &frmjisakusetting::cmddesire_Click);
    Form_Load();
    setfirstfocus(cmddesire);
}

// The word settings fill the left half from 240 twips and the music, level and demonstration
// settings the right half from 5160 twips, with the level grid below both and OK and Cancel at the
// bottom.
void frmjisakusetting::buildcontrols()
{
    Label2 = makelabel(this, u"自作ワード選択"_s, 240, 120);
    // Path boxes take settingsPathLimit rather than settingsTextLimit.
    txtjisakuword = maketextbox(this, 240, 390, 3480, 300, settingsPathLimit);
    cmddialogword = makebutton(this, u"参照(&W)"_s, 3840, 360, 1095, 360);

    Label11 = makelabel(this, u"自作ワード書式設定"_s, 240, 840);
    // Each box stands 300 twips left of its caption label, and the label sits 15 twips lower so
    // the text lines up: box at 360, 1110 and label at 660, 1125.
    chkrandom = makebox<QCheckBox>(this, 360, 1110);
    Label9 = makelabel(this, u"ランダム"_s, 660, 1125);
    chkspace = makebox<QCheckBox>(this, 1800, 1110);
    Label10 = makelabel(this, u"スペース"_s, 2100, 1125);

    Label14 = makelabel(this, u"ゲーム終了方法"_s, 240, 1500);
    // The two radio buttons share this parent, so Qt keeps them mutually exclusive; Form_Load
    // checks exactly one of them.
    opjisakumojiutikiri = makebox<QRadioButton>(this, 360, 1770);
    Label13 = makelabel(this, u"収録文字打切"_s, 660, 1785);
    Label16 = makelabel(this, u"←（ランダムでは出来ません）"_s, 1920, 1785);
    opjisakumojisitei = makebox<QRadioButton>(this, 360, 2130);
    Label12 = makelabel(this, u"文字数指定"_s, 660, 2145);
    // Used only when opjisakumojisitei is chosen; with opjisakumojiutikiri the count is taken from
    // the word file on OK.
    txtjisakumojisuu = maketextbox(this, 1920, 2100, 735);
    Label15 = makelabel(this, u"文字数(21～1200まで）"_s, 2760, 2145);
    lblnotes = makelabel(this,
        u"※自作ワードファイルはこのソフトと同じディスクに置いてください。"
        u"※ファイル名の間違いや書式の誤ったファイルでは自作ワードは動きません。"_s,
        240, 2520, 4800, 720);
    // Word wrap with top alignment lets the two notes break inside their 4800 by 720 twip area
    // instead of running off one line.
    lblnotes->setWordWrap(true);
    lblnotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label17 = makelabel(this, u"自作音楽設定"_s, 5160, 120);
    chkjisakumusicsaisei = makebox<QCheckBox>(this, 5280, 390);
    Label18 = makelabel(this, u"再生"_s, 5580, 405);
    txtjisakumusic = maketextbox(this, 5160, 720, 3480, 300, settingsPathLimit);
    cmddialogmusic = makebutton(this, u"参照(&M)"_s, 8760, 690, 975, 360);

    Label1 = makelabel(this, u"自作ワードレベルカスタマイズ"_s, 5160, 1140);
    Label6 = makelabel(this, u"レベル間隔を設定"_s, 5280, 1425);
    txtlevelkankaku = maketextbox(this, 6720, 1380, 495);
    Label7 = makelabel(this, u"文字数ごとにレベルＵＰ"_s, 7320, 1425);
    Label8 = makelabel(this, u"（１～１６９　デフォルト１２）"_s, 5280, 1740);

    // The frame starts hidden and Form_Load shows it only when passwordentered reports the
    // demonstration password; chkpcdemo is read and saved whether or not the frame is shown.
    framepcdemo = new QGroupBox(u"ＰＣデモンストレーション"_s, this);
    placetwips(*framepcdemo, 5160, 2040, 4560, 840);
    chkpcdemo = new QCheckBox(u"有り"_s, framepcdemo);
    placetwips(*chkpcdemo, 240, 330, 840, 300);
    Label3 = makelabel(framepcdemo, u"Shiftの打鍵数は無視されます。"_s, 1200, 360);
    framepcdemo->hide();

    buildlevelrows();

    // OK and Cancel are created last, so they follow every other control in Qt's default tab
    // order.
    cmddesire = makebutton(this, u"決定(&O)"_s, 6000, 7080);
    cmdreturn = makebutton(this, u"キャンセル(&C)"_s, 7920, 7080);
}

void frmjisakusetting::buildlevelrows()
{
    for (int i = 0; i < jisakuLevelCount; ++i) {
        const int left = 240 + (i / levelRowsPerColumn) * levelColumnWidth;
        const int top = levelGridTop + (i % levelRowsPerColumn) * levelRowPitch;
        // Captions start empty; Form_Load fills them from levelcaption with the saved interval.
        lbljisakulevel[i] = makelabel(this, QString(), left, top, levelCaptionWidth - 60, levelRowPitch);
        lbljisakulevel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtjisakulevel[i] = maketextbox(this, left + levelCaptionWidth, top, 1500, levelRowPitch);
        // The -2 top and bottom margins give the text more of the 240-twip row, which is shorter
        // than the 300 twips of the other text boxes.
        txtjisakulevel[i]->setTextMargins(0, -2, 0, -2);
    }
}

void frmjisakusetting::Form_Load()
{
    int problems = 0;
    // The form is filled from the returned values even when problems is nonzero; showreadproblem
    // is only told the count.
    const JisakuSettings jisaku = readjisakusetting(&problems);
    showreadproblem(settingsPath::jisakusetting, problems);
    // Flags are stored as numbers and only exactly 1 checks a box, so 0 and any other value both
    // show unchecked.
    chkrandom->setChecked(jisaku.jisakurandom == 1);
    chkspace->setChecked(jisaku.jisakuspace == 1);
    chkjisakumusicsaisei->setChecked(jisaku.jisakumusicsaisei == 1);
    chkpcdemo->setChecked(jisaku.pcdemo == 1);
    (jisaku.jisakumojiutikiri == 1 ? opjisakumojiutikiri : opjisakumojisitei)->setChecked(true);
    txtjisakuword->setText(jisaku.jisakuword);
    // The count box shows the stored count even when opjisakumojiutikiri is selected, though OK
    // then replaces it with the count of the word file.
    txtjisakumojisuu->setText(jisaku.jisakumojisuu.totext());
    txtlevelkankaku->setText(jisaku.levelkankaku.totext());
    txtjisakumusic->setText(jisaku.jisakumusic);
    for (int i = 0; i < jisakuLevelCount; ++i) {
        txtjisakulevel[i]->setText(jisaku.jisakulevel[i]);
        // The captions show the thresholds of the saved interval; editing the box
        // changes them only when the window is opened again.
        lbljisakulevel[i]->setText(levelcaption(i, jisaku.levelkankaku));
    }
    // Visibility is decided afresh on each load from the stored passwords; chkpcdemo was already
    // set above either way.
    framepcdemo->setVisible(passwordentered(readpasswordini(), demonstrationPassword));
}

void frmjisakusetting::cmddialogword_Click()
{
    // The current path is passed to openfile with the text-file filter, and the box is set to
    // whatever it returns.
    txtjisakuword->setText(appdialogs().openfile(this, jisakuwordfilter, txtjisakuword->text()));
}

void frmjisakusetting::cmddialogmusic_Click()
{
    // Same as the word button, with the media filter.
    txtjisakumusic->setText(appdialogs().openfile(this, jisakumusicfilter, txtjisakumusic->text()));
}

// Validates the interval first and then the count; the first failure shows its message and returns
// nullopt, so nothing is written.
std::optional<JisakuSettings> frmjisakusetting::settingsfromcontrols()
{
    JisakuSettings jisaku;
    jisaku.jisakuword = txtjisakuword->text();
    // Check boxes and the option map back to 1 or 0, so an unusual stored value that was left
    // unchanged is saved as 0.
    jisaku.jisakurandom = chkrandom->isChecked() ? 1 : 0;
    jisaku.jisakuspace = chkspace->isChecked() ? 1 : 0;
    jisaku.jisakumojiutikiri = opjisakumojiutikiri->isChecked() ? 1 : 0;
    jisaku.jisakumusicsaisei = chkjisakumusicsaisei->isChecked() ? 1 : 0;
    jisaku.jisakumusic = txtjisakumusic->text();
    jisaku.pcdemo = chkpcdemo->isChecked() ? 1 : 0;
    for (int i = 0; i < jisakuLevelCount; ++i) jisaku.jisakulevel[i] = txtjisakulevel[i]->text();

    // savedlevelkankaku decides which interval texts are accepted; a rejected text is quoted in
    // the message as typed.
    const std::optional<value> interval = savedlevelkankaku(txtlevelkankaku->text());
    if (!interval) {
        showwriteerror(
            u"レベル間隔「%1」は数ではありません。1から169までの数を入れてください。"_s.arg(txtlevelkankaku->text()));
        return std::nullopt;
    }
    jisaku.levelkankaku = *interval;

    // With opjisakumojiutikiri the count comes from the word file itself, counted with or without
    // spaces as chkspace says; otherwise the typed count is parsed.
    if (jisaku.jisakumojiutikiri == 1) {
        // The whole list typed once: the count box keeps its last value when the file cannot be counted.
        const JisakuCount counted = countjisaku(jisaku.jisakuword, jisaku.jisakuspace == 1);
        if (!counted.ok) {
            showwriteerror(counted.message);
            return std::nullopt;
        }
        jisaku.jisakumojisuu = value(counted.count);
    } else {
        // savedjisakumojisuu decides which typed counts are accepted; a rejected one is quoted in
        // the message as typed.
        const std::optional<value> count = savedjisakumojisuu(txtjisakumojisuu->text());
        if (!count) {
            showwriteerror(u"文字数「%1」はクリア文字数に使えません。1から32767までの整数を入れてください。"_s.arg(
                txtjisakumojisuu->text()));
            return std::nullopt;
        }
        jisaku.jisakumojisuu = *count;
    }
    return jisaku;
}

void frmjisakusetting::cmddesire_Click()
{
    // Nothing is written unless the controls validate, and a failed write shows its error and
    // leaves the window open with its edits.
    const std::optional<JisakuSettings> jisaku = settingsfromcontrols();
    if (!jisaku) return;
    QString error;
    if (!writejisakusetting(*jisaku, &error)) return showwriteerror(error);
    // Reached only after writejisakusetting returned true.
    closesaved();
}

}  // namespace n7v
