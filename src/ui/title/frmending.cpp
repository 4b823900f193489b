#include "ui/title/frmending.h"

#include "core/platform/clock.h"
#include "ui/common/controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {
const QString openCommand
    = QStringLiteral("open ") + QStringLiteral("data/data/gekkou.mid") + QStringLiteral(" alias MIDIFILE");
const QString playCommand = QStringLiteral("play MIDIFILE notify");
const QString pauseCommand = QStringLiteral("Pause MIDIFILE");
const QString closeCommand = QStringLiteral("close MIDIFILE");
}  // namespace

frmending::frmending(WindowContext& context, QWidget& passwordscreen)
    : FramedWindow(context, frameof<frmending>(), &passwordscreen, nullptr, Qt::Window)
{
    // The credits pass behind the return button.
    Label1 = makelabel(this, endingcredits(), 1200, CreditsScroll::startTop, 7095, 30000);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = makelabel(this, endingclosing(), 3120, 3720, 4095, 495);
    QFont closingFont = font();
    closingFont.setPointSizeF(15.75);
    Label2->setFont(closingFont);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->hide();

    // The two media buttons lie below the client area, out of view; they come first
    // in the tab order, so Enter right after opening pauses the tune.
    Command2 = makebutton(this, QStringLiteral("一時停止"), 5520, 7800, 1215, 375);
    Command3 = makebutton(this, QStringLiteral("停止"), 7200, 7800, 1215, 375);
    cmdreturn = makebutton(this, QStringLiteral("戻る(&R)"), 8280, 6960, 1455, 375);
    setcancelbutton(cmdreturn);
    setfirstfocus(Command2);

    // A coarse timer may fire a twentieth early or late; the ticks follow the clock.
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &frmending::Timer1_Timer);
    connect(Command2, &QPushButton::clicked, this, &frmending::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmending::Command3_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmending::cmdreturn_Click);
    Form_Load();
}

void frmending::Form_Load()
{
    scroll = CreditsScroll{};
    // A missing tune, soundfont or audio device leaves the credits silent.
    media_.send(openCommand);
    media_.send(playCommand);
}

void frmending::startcredits()
{
    if (started_) return;
    started_ = true;
    startedMs_ = appclock().milliseconds();
    Timer1.start(CreditsScroll::tickMs);
}

void frmending::Timer1_Timer()
{
    const qint64 elapsed = appclock().milliseconds() - startedMs_;
    scroll.catchup(elapsed);
    movetwips(*Label1, 1200, scroll.top);
    if (!scroll.finished()) return Timer1.start(CreditsScroll::untilnexttick(elapsed));
    Timer1.stop();
    Label1->hide();
    Label2->show();
}

void frmending::Command2_Click() { media_.send(pauseCommand); }

void frmending::Command3_Click() { media_.send(closeCommand); }

void frmending::cmdreturn_Click()
{
    media_.send(closeCommand);
    close();
}

void frmending::Form_Unload()
{
    media_.send(closeCommand);
    FramedWindow::Form_Unload();
}

void frmending::showEvent(QShowEvent* event)
{
    FramedWindow::showEvent(event);
    startcredits();
}

void frmending::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    FramedWindow::closeEvent(event);
}

}  // namespace n7v
