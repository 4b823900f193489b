#include "ui/game/frmbase.h"

#include "core/common/numbertext.h"
#include "core/game/gameround.h"
#include "platform/twips.h"
#include "ui/common/windowframe.h"
#include "ui/game/playsurface.h"
#include "ui/title/frmtitle.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace n7v {
namespace {

// The title window hands the chosen mode over in hidden labels named after their role.
QString titlelabel(const char* name)
{
    QWidget* title = titlewindow();
    const QLabel* label = title ? title->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

// Small-window mode puts the title window out of sight while the game window is open.
// The frame lays the title window out itself, so it is hidden rather than moved away.
void showtitle(bool shown)
{
    if (QWidget* title = titlewindow()) title->setVisible(shown);
}

}  // namespace

frmbase::frmbase(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    buildcontrols();
    makefullsize(*this, widthTwips, heightTwips);
    mediajisakumusic = makeMediaPlayer();
    connect(&timestart, &QTimer::timeout, this, &frmbase::timestart_Timer);
    connect(cmdstart, &QPushButton::clicked, this, &frmbase::cmdstart_Click);
    connect(cmdbreak, &QPushButton::clicked, this, &frmbase::cmdbreak_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &frmbase::cmdreturn_Click);
    Form_Load();
}

frmbase::~frmbase() = default;

void frmbase::Form_Load()
{
    state_.folder = titlelabel("lblfolder");
    lblfolder->setText(state_.folder);
    state_.foldernumber = titlelabel("lblfoldernumber").toInt();

    makecaption(*this, titlelabel("lblcmdcaption") + QChar(0x3000) + QStringLiteral("プレイゲーム"));
    framecaption_ = windowTitle();
    showcaptiononframe();
    if (QWidget* title = titlewindow()) placeonparent(*this, *title);
    copytitleicon(*this);

    state_.nyuuryoku = readRomakana().nyuuryoku;
    loadrecords(state_);
    readsettings();
    layoutlines();
    applyhaikei(*this, *imghaikei);
    setbackcolour(palette().color(QPalette::Window));
    if (mini_.miniari == 1) {
        applysmallwindow(mini_.minicaption);
        showtitle(false);
        titlehidden_ = true;
    }
    for (QuestionLine line : allQuestionLines) lines_->blankRows(line, false);
    lblnexttype->clear();
    lblnexttype2->clear();
    lblnexttypen->clear();
    lblhitmiss->clear();
    lblhiraganahit->setText(QStringLiteral("0"));
    lblhits->setText(QStringLiteral("0"));
    lblmiss->setText(QStringLiteral("0"));
    lblseigoritu->setText(QStringLiteral("-"));
    showtotals();
    lblkeikenhit->setText(Str(state_.records.keiken.keikenhit) + QStringLiteral("打"));
    if (keyhairetu_.keyguide == 1) {
        guide_->show(keyhairetu_.keycolor);
        guide_->clear();
    }
    preparemode();
    lblclearmojisuu->setText(QString::number(state_.clearmojisuu));
    if (state_.recordsdamaged) showmessage(state_.recordsmessage);
}

void frmbase::readsettings()
{
    windowsiti_ = readWindowsiti();
    mini_ = readMini();
    state_.jisaku = readJisakuSetting();
    keyhairetu_ = readKeyhairetu();
    for (int row = 1; row <= handRowCount; ++row)
        guide_->setBoundaryX(row, static_cast<int>(keyhairetu_.linekeyx[row]));
}

// Bands, markers and rows at the offsets of windowsiti.ini; with the keyboard guide
// shown, lines placed where the keyboard stands are hidden.
void frmbase::layoutlines()
{
    const WindowsitiSettings& w = windowsiti_;
    const std::array<int, 3> scroll = {int(w.itienglishscroll), int(w.itihiraganascroll), int(w.itikanjiscroll)};
    const std::array<int, 3> fixed = {int(w.itienglishkotei), int(w.itihiraganakotei), int(w.itikanjikotei)};
    placequestionlines(scroll, fixed, mini_.miniari == 1);
    viewscroll_ = {w.viewenglishscroll == 1, w.viewhiraganascroll == 1, w.viewkanjiscroll == 1};
    viewkotei_ = {w.viewenglishkotei == 1, w.viewhiraganakotei == 1, w.viewkanjikotei == 1};
    const std::array<QString, 3> fonts = {w.fontenglish, w.fonthiragana, w.fontkanji};
    for (QuestionLine line : allQuestionLines) {
        const auto i = static_cast<size_t>(line);
        if (keyhairetu_.keyguide == 1) {
            if (scroll[i] > 3120) viewscroll_[i] = false;
            if (fixed[i] > 2880) viewkotei_[i] = false;
        }
        lines_->setFontName(line, fonts[i]);
        lines_->marker(line)->setText(viewscroll_[i] ? QStringLiteral("＞") : QString());
        if (!viewkotei_[i]) lines_->blankRows(line, true);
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

void frmbase::showmessage(const QString& message) { lblmessage->setText(message); }

void frmbase::showcaptiononframe()
{
    QWidget* title = titlewindow();
    if (QWidget* frame = title ? title->window() : nullptr; frame && frame != title)
        frame->setWindowTitle(framecaption_);
}

void frmbase::cmdreturn_Click()
{
    if (auto* title = qobject_cast<frmtitle*>(titlewindow())) title->timermessage.start();
    close();
}

// The window takes the keys as soon as it shows, before any button could.
void frmbase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void frmbase::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmbase::Form_Unload()
{
    if (titlehidden_) showtitle(true);
    titlehidden_ = false;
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
    const JisKey jis = translateKey(*event, keylayout_);
    Form_KeyDown(jis.code, jis.mask);
}

}  // namespace n7v
