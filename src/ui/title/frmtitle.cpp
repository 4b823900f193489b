#include "ui/title/frmtitle.h"

#include "core/common/modetable.h"
#include "core/common/passwords.h"
#include "core/common/settings.h"
#include "core/game/datatree.h"
#include "core/game/modechoice.h"
#include "core/platform/clock.h"
#include "core/platform/random.h"
#include "platform/movieplayer.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/programicons.h"
#include "ui/common/recordsaving.h"
#include "ui/common/windowcontext.h"
#include "ui/common/windowframe.h"
#include "ui/common/windowstack.h"
#include "ui/game/frmbase.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace n7v {

namespace {

const QString windowCaption = QStringLiteral("N7V v1.0β15.2");
constexpr int introMs = 2500;
// When the title picture is read: the title is on screen by then, and the intro
// still has two seconds to run.
constexpr int titlePictureReadMs = 500;
constexpr int tickerMs = 300;
constexpr int outOfViewTop = 20000;

}  // namespace

frmtitle::frmtitle(WindowContext& context, GameWindowOpener opener, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , opener_(std::move(opener))
{
    joinwindowstack(*this);
    setObjectName(QStringLiteral("frmtitle"));
    // The frame paints the workspace role behind its children; the title window and
    // its labels use the ordinary window roles (black text on its own colour).
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(back);
    setFont(windowsfont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    buildintro();
    timermessage.setInterval(tickerMs);
    connect(&timermessage, &QTimer::timeout, this, &frmtitle::timermessage_Timer);
    showface();
    startintro();
}

frmtitle::~frmtitle() = default;

void frmtitle::buildintro()
{
    imghaikei = new QLabel(this);
    imghaikei->setScaledContents(true);
    placetwips(*imghaikei, 0, 0, haikeiWidthTwips, haikeiHeightTwips);

    // cmdflash comes first so that it holds the focus: Enter during the intro ends
    // the intro instead of pressing a mode button.
    cmdflash
        = makebutton(this, QStringLiteral("ダミーコマンド（フラッシュ実行時エンターでゲームがスタートしないように）"),
            2520, 8000, 5055, 375);
    connect(cmdflash, &QPushButton::clicked, this, &frmtitle::cmdflash_Click);

    ShockwaveFlash1 = new MoviePlayer(this);
    placetwips(*ShockwaveFlash1, 0, 8040, haikeiWidthTwips, 7635);
    connect(ShockwaveFlash1, &MoviePlayer::gotfocus, this, &frmtitle::ShockwaveFlash1_GotFocus);
    connect(ShockwaveFlash1, &MoviePlayer::framepainted, this, &frmtitle::reportintroonscreen);

    timerflash.setInterval(introMs);
    connect(&timerflash, &QTimer::timeout, this, &frmtitle::timerflash_Timer);
}

void frmtitle::startintro()
{
    ShockwaveFlash1->setmovie(QDir::currentPath() + QStringLiteral("\\data\\data\\titleflash.swf"));
    movetwips(*ShockwaveFlash1, 0, 0);
    timerflash.start();
    ShockwaveFlash1->setplaying(true);
    cmdflash->setFocus();
}

void frmtitle::reportintroonscreen()
{
    if (introonscreen_) return;
    introonscreen_ = true;
    emit introonscreen();
}

void frmtitle::buildcontrols()
{
    lblnyuuryoku = makelabel(this, QStringLiteral("入力方式"), 360, 120, 3500, 420);
    QFont bold = windowsfont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75);
    bold.setBold(true);
    lblnyuuryoku->setFont(bold);
    Label1 = makelabel(this, QStringLiteral("起動開始時間"), 6960, 0);
    // The time runs to the window's edge; the caption before it fills its room to
    // the pixel, so the time keeps a blank's gap.
    lbltimestart = makelabel(this, QString(), 8040, 0, haikeiWidthTwips - 8040, 255);
    lbltimestart->setContentsMargins(QFontMetrics(font()).horizontalAdvance(u' '), 0, 0, 0);
    Label4 = makelabel(
        this, QStringLiteral("フリーズした時はAlt+F4またはAlt+Ctrl+Deleteで強制終了させてください。"), 0, 7440);

    txtmessage = new TickerBox(TipTicker::viewLength, this);
    txtmessage->setObjectName(QStringLiteral("txtmessage"));
    txtmessage->setFocusPolicy(Qt::ClickFocus);
    placetwips(*txtmessage, 600, 7080, 8655, 270);
    // A view of full-width characters fills more than the box's line in the
    // 9-point type and would push its first character half out of view: the
    // type shrinks until the widest view fits.
    const QString widestview(TipTicker::viewLength, QChar(0x3000));
    txtmessage->setFont(shrunktofit(windowsfont(QStringLiteral("ＭＳ ゴシック"), 9), [&](const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(widestview) <= txtmessage->linewidth();
    }));

    buildmodebuttons();
    buildsettingsbuttons();

    lbl8k = makehiddenlabel(this, QStringLiteral("lbl8k"));
    lbl2ch = makehiddenlabel(this, QStringLiteral("lbl2ch"));

    showlayout();
    // Made after the intro, the controls would lie over it.
    ShockwaveFlash1->raise();
}

// The controls are made once the window may be on screen, and a control made then
// shows only when told to: each control of the layout is shown but those it keeps
// hidden (the value holders, the mode buttons hidden at design, the custom-word
// settings button).
void frmtitle::showlayout()
{
    QList<QWidget*> hidden{lbl8k, lbl2ch, cmdjisakusetting};
    for (const auto& [button, row] : modebuttons_)
        if (row->titlehiddenatdesign) hidden.append(button);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow()) control->setVisible(!hidden.contains(control));
}

// What each button opens and which password enables it come from its row too.
void frmtitle::buildmodebuttons()
{
    for (const mode* row : titlebuttonrows()) {
        QPushButton* button = makebutton(this, row->titlecaption, row->titleleft, row->titletop);
        button->setObjectName(row->titlebutton);
        button->setEnabled(row->passwordentry == 0);
        const QString name = row->titlebutton;
        connect(button, &QPushButton::clicked, this, [this, name] { handover(name); });
        modebuttons_.append({button, row});
    }
}

QList<QPushButton*> frmtitle::modebuttons() const
{
    QList<QPushButton*> buttons;
    for (const auto& [button, row] : modebuttons_) buttons.append(button);
    return buttons;
}

QPushButton* frmtitle::modebutton(QStringView name) const { return buttonnamed(modebuttons(), name); }

void frmtitle::Form_Load()
{
    buildcontrols();
    lbl8k->setText(QStringLiteral("1"));
    lbl2ch->setText(QStringLiteral("0"));
    applytheme();
    applypassword();

    readromakana();
    inputmethodsaved(nyuuryoku);

    QTimer::singleShot(titlePictureReadMs, this, &frmtitle::readtitlepicture);
    placetwips(*imghaikei, 0, 0, haikeiWidthTwips, haikeiHeightTwips);

    setfittedtext(*lbltimestart, appclock().now().toString(QStringLiteral("yyyy/MM/dd H:mm:ss")));
    timermessage.start();
}

void frmtitle::applytheme()
{
    for (QPushButton* button : modebuttons()) button->show();
    cmdjisakusetting->show();
    makemessages();
}

void frmtitle::showface()
{
    icon8k = programicon();
    setWindowIcon(icon8k);
    setWindowTitle(windowCaption);
    showonframe();
}

// The password entry that enables the mode button of a row, or 0 when none does.
static int unlockingentry(const mode& row) { return enablesmodebutton(row.passwordentry) ? row.passwordentry : 0; }

void frmtitle::applypassword()
{
    const PasswordEntries entries = readpasswordini();
    for (const auto& [button, row] : modebuttons_)
        if (const int k = unlockingentry(*row); k > 0 && passwordentered(entries, k)) button->setEnabled(true);
}

void frmtitle::lockpasswordbuttons()
{
    for (const auto& [button, row] : modebuttons_)
        if (unlockingentry(*row) > 0) button->setEnabled(false);
}

void frmtitle::makemessages() { ticker.makemessages(); }

void frmtitle::timermessage_Timer()
{
    ticker.step(apprandom());
    txtmessage->showtext(ticker.tickertext);
}

void frmtitle::readtitlepicture()
{
    if (titlepictureshown_) return;  // the intro ended first, and read it there
    titlepicture = std::async(std::launch::async, [] { return readpicture(dataFilePath::titlePicture); });
}

void frmtitle::showtitlepicture()
{
    if (titlepictureshown_) return;
    titlepictureshown_ = true;
    // A missing or unreadable title picture leaves the window without one.
    const QImage picture = titlepicture.valid() ? titlepicture.get() : readpicture(dataFilePath::titlePicture);
    imghaikei->setPixmap(QPixmap::fromImage(picture));
}

void frmtitle::endintro()
{
    ShockwaveFlash1->setplaying(false);
    // An intro ended unseen (the window covered or minimised all along) still lets the rest load.
    reportintroonscreen();
    showtitlepicture();
    movetwips(*ShockwaveFlash1, 0, outOfViewTop);
    timerflash.stop();
    // Once the title has drawn itself without the intro and sits idle, it prepares what
    // the first game window of the run would otherwise do on the click.
    if (gamewindowwarmed_) return;
    gamewindowwarmed_ = true;
    warmupgamewindow();
}

void frmtitle::warmupgamewindow()
{
    QTimer::singleShot(0, this, [this] { frmbase::warmup(context_, *this); });
}

void frmtitle::cmdflash_Click() { endintro(); }
void frmtitle::ShockwaveFlash1_GotFocus() { endintro(); }
void frmtitle::timerflash_Timer() { endintro(); }

void frmtitle::readromakana() { nyuuryoku = parseinputmethod(n7v::readromakana().nyuuryoku); }

// The input method is read again at every press, so a change on disk takes effect.
void frmtitle::handover(const QString& button)
{
    readromakana();
    const std::optional<ModeChoice> chosen = choosemode(button, nyuuryoku);
    // An input method that is neither romaji nor kana names no mode: no game opens.
    if (chosen) playmode(*chosen);
}

void frmtitle::playmode(const ModeChoice& chosen)
{
    timermessage.stop();
    // Before the game window opens and names itself on the frame, not frozen inside its load.
    finishinterruptedsave(chosen.lblfolder, *this);
    if (game_ || !opener_) return;
    game_ = opener_(context_, chosen, *this);
    if (!game_) return;
    connect(game_, &frmbase::closed, this, &frmtitle::gamewindowclosed);
    // The frame lays the title window out itself, so it is hidden rather than moved away.
    if (game_->issmallwindow()) hide();
}

void frmtitle::gamewindowclosed()
{
    show();
    timermessage.start();
    warmupgamewindow();  // the next game window is built while the title sits idle again
}

// Every window opened from now on, and the frame, show the title window's caption and icon.
void frmtitle::showonframe() { context_.settitleface(windowTitle(), windowIcon()); }

// The input method read at start or just saved, by the same name either way (the
// name the input method window gives it). A text that names no input method
// leaves the label as it is.
void frmtitle::inputmethodsaved(std::optional<InputMethod> saved)
{
    if (saved == InputMethod::roma)
        lblnyuuryoku->setText(QStringLiteral("ローマ字入力"));
    else if (saved == InputMethod::kana)
        lblnyuuryoku->setText(QStringLiteral("カナ入力"));
}

// Small-window mode gives the title window (and so every window opened later) its
// icon and caption; switched off, the icon comes back and the caption stays.
void frmtitle::minisaved(const MiniSettings& mini)
{
    if (mini.miniari == 1) {
        setWindowIcon(miniicon());
        setWindowTitle(mini.minicaption);
    } else {
        setWindowIcon(icon8k);
    }
    showonframe();
}

}  // namespace n7v
