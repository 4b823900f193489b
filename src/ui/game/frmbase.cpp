#include "ui/game/frmbase.h"

#include "core/common/numbertext.h"
#include "core/common/settings.h"
#include "core/game/linelayout.h"
#include "core/platform/memory.h"
#include "platform/twips.h"
#include "ui/common/controls.h"
#include "ui/common/windowcontext.h"
#include "ui/common/windowframe.h"
#include "ui/game/playsurface.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>

namespace n7v {
namespace {

// The game window warmup built for the next opening, and the connection that deletes
// it with its owner while it is unused.
struct SpareWindow {
    QPointer<frmbase> window;
    QMetaObject::Connection withowner;
};

SpareWindow& sparewindow()
{
    static SpareWindow spare;
    return spare;
}

}  // namespace

frmbase::frmbase(WindowContext& context, const ModeChoice& chosen, QWidget* title)
    : frmbase(context, Unseen{})
{
    open(chosen, title);
}

frmbase::frmbase(WindowContext& context, Unseen)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    buildcontrols();
}

void frmbase::open(const ModeChoice& chosen, QWidget* title)
{
    chosen_ = chosen;
    title_ = title;
    setAttribute(Qt::WA_DeleteOnClose);
    makefullsize(context_, *this, widthTwips, heightTwips);
    mediajisakumusic = appmediaplayers().make();
    connect(&timestart, &QTimer::timeout, this, &frmbase::timestart_Timer);
    connect(cmdstart, &QPushButton::clicked, this, &frmbase::cmdstart_Click);
    connect(cmdbreak, &QPushButton::clicked, this, &frmbase::cmdbreak_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmbase::cmdreturn_Click);
    Form_Load();
    // The first paint waits for the event loop's next turn, so that a ping or a key
    // that came in behind the click is answered between the opening and the paint
    // rather than after both. A timer of its own: a zero single shot would be a posted
    // call, run with the paint already posted.
    setUpdatesEnabled(false);
    firstpaint_.setSingleShot(true);
    firstpaint_.callOnTimeout(this, [this] { setUpdatesEnabled(true); });
    firstpaint_.start(0);
}

void frmbase::warmup(WindowContext& context, QObject& owner)
{
    static bool drawn = false;
    if (!drawn) {
        drawn = true;
        drawunseen(context);
    }
    SpareWindow& spare = sparewindow();
    if (spare.window) return;
    spare.window = new frmbase(context, Unseen{});
    spare.window->dressunseen();
    spare.withowner = connect(&owner, &QObject::destroyed, spare.window, [window = spare.window] { delete window; });
}

void frmbase::drawunseen(WindowContext& context)
{
    frmbase unseen(context, Unseen{});
    unseen.resize(pxsize(widthTwips, heightTwips));
    unseen.guide_->show(unseen.keyhairetu_.keycolor);
    QImage image(unseen.size(), QImage::Format_ARGB32_Premultiplied);
    unseen.render(&image);
}

// Opening sets the same again and finds each already so, unless a setting changed in
// between: handed to every control, the colours were most of the opening's own work.
void frmbase::dressunseen()
{
    setBackgroundRole(QPalette::Window);  // the role makefullsize gives a full-size window
    applyhaikei(*this, *imghaikei);
    setbackcolour(palette().color(QPalette::Window));
    guide_->colourkeys(readkeyhairetu().keycolor);
    ensurePolished();
}

frmbase* frmbase::make(WindowContext& context, const ModeChoice& chosen, QWidget* title)
{
    SpareWindow& spare = sparewindow();
    frmbase* window = spare.window;
    spare.window = nullptr;
    disconnect(spare.withowner);
    if (window && &window->context_ != &context) {
        delete window;
        window = nullptr;
    }
    if (!window) return new frmbase(context, chosen, title);
    window->open(chosen, title);
    return window;
}

frmbase::~frmbase()
{
    releasesaving();
    givebackfreememorylater();
}

void frmbase::Form_Load()
{
    state_.row = chosen_.row;
    state_.folder = chosen_.lblfolder;
    state_.foldernumber = chosen_.lblfoldernumber.toInt();
    state_.nyuuryoku = chosen_.nyuuryoku;

    makecaption(context_, *this, chosen_.lblcmdcaption + QChar(0x3000) + QStringLiteral("プレイゲーム"));
    framecaption_ = windowTitle();
    showcaptiononframe();
    if (title_) placeonparent(*this, *title_);
    copytitleicon(context_, *this);

    readsettings();
    layoutlines();
    applyhaikei(*this, *imghaikei);
    setbackcolour(palette().color(QPalette::Window));
    if (issmallwindow()) applysmallwindow(mini_.minicaption);
    for (QuestionLine line : allQuestionLines) lines_->blankrows(line, false);
    lblnexttype->clear();
    lblnexttype2->clear();
    lblnexttypen->clear();
    lblhitmiss->clear();
    lblhiraganahit->setText(QStringLiteral("0"));
    lblhits->setText(QStringLiteral("0"));
    lblmiss->setText(QStringLiteral("0"));
    lblseigoritu->setText(QStringLiteral("-"));
    if (keyhairetu_.keyguide == 1) {
        guide_->show(keyhairetu_.keycolor);
        guide_->clear();
    }
    cmdstart->setEnabled(false);
    preparemode();
}

void frmbase::readsettings()
{
    windowsiti_ = readwindowsiti();
    mini_ = readmini();
    state_.jisaku = readjisakusetting();
    keyhairetu_ = readkeyhairetu();
    for (int row = 1; row <= handRowCount; ++row)
        guide_->setboundaryx(row, static_cast<int>(keyhairetu_.linekeyx[row]));
}

// Bands, markers and rows at the offsets of windowsiti.ini; with the keyboard guide
// shown, lines placed where the keyboard stands are hidden.
void frmbase::layoutlines()
{
    const WindowsitiSettings& w = windowsiti_;
    const LineLayout layout = linelayout(w, keyhairetu_.keyguide == 1);
    placequestionlines(layout.scroll, layout.fixed, mini_.miniari == 1);
    viewscroll_ = layout.viewscroll;
    viewkotei_ = layout.viewkotei;
    const std::array<QString, 3> fonts = {w.fontenglish, w.fonthiragana, w.fontkanji};
    for (QuestionLine line : allQuestionLines) {
        const auto i = static_cast<size_t>(line);
        lines_->setfontname(line, fonts[i]);
        lines_->marker(line)->setText(viewscroll_[i] ? QStringLiteral("＞") : QString());
        if (!viewkotei_[i]) lines_->blankrows(line, true);
    }
}

void frmbase::showtotals()
{
    const Keiken& keiken = state_.records.keiken;
    lblesckaisuu->setText(Str(keiken.esckaisuu) + QStringLiteral("回"));
    lblkeikenkaisuu->setText(Str(keiken.keikenkaisuu) + QStringLiteral("回"));
    lblkeikensec->setText(Str(keiken.keikensec) + QStringLiteral("秒"));
    lblkeikenros->setText(Str(keiken.keikenros) + QStringLiteral("秒"));
}

void frmbase::showmessage(const QString& message) { setfittedtext(*lblmessage, message); }

void frmbase::showcaptiononframe() { context_.showonframe(framecaption_); }

void frmbase::cmdreturn_Click() { close(); }

// The window takes the keys as soon as it shows, before any button could.
void frmbase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// The owner (the title window) shows itself again and restarts its ticker.
void frmbase::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

bool frmbase::event(QEvent* event)
{
    // Tab and Shift+Tab would move the focus; here they are keys of the game like any other.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

// Enter presses Start and Esc the abort button while they can be pressed; every other
// key goes to the game.
void frmbase::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdstart->isVisible() && cmdstart->isEnabled()) {
        cmdstart_Click();
        return;
    }
    if (key == Qt::Key_Escape && cmdbreak->isVisible() && cmdbreak->isEnabled()) {
        cmdbreak_Click();
        return;
    }
    const JisKey jis = translatekey(*event, keylayout_);
    Form_KeyDown(jis.code, jis.mask);
}

}  // namespace n7v
