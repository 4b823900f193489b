#pragma once
// The title window: the start-up window inside the frame. It plays the intro, shows
// the input method and the start time, offers the mode buttons (each hands its mode
// to the game window as a ModeChoice) and the settings buttons, and runs the tip
// ticker, which stops while a game window is open. The settings buttons and the
// windows they open are in frmtitle_settings.cpp, each named by the settings file
// its window edits (core/common/settingsfiles.h).
//
// What other windows use of it they take from the context (ui/common/windowcontext.h):
// its caption and icon, which it gives the context whenever they change; the windows
// it opens are given the context and the title itself (the window they lock or lie on).
#include "core/common/inputmethod.h"
#include "core/common/settings.h"
#include "core/game/modechoice.h"
#include "ui/title/gamewindowopener.h"
#include "ui/title/tickerbox.h"
#include "ui/title/tipticker.h"

#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <future>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;

namespace n7v {

struct mode;
class MoviePlayer;
class WindowContext;

class frmtitle : public QWidget {
    Q_OBJECT
public:
    // `opener` shows the game window of a mode button (ui/title/gamewindowopener.h).
    // Makes the intro, which covers the whole window, and starts it, with the window's
    // caption and icon: all the window shows at first. Form_Load makes the rest.
    frmtitle(WindowContext& context, GameWindowOpener opener, QWidget* parent = nullptr);
    ~frmtitle() override;

    // Theme switches ("1", "0").
    QLabel* lbl8k;
    QLabel* lbl2ch;
    QIcon icon8k;

    QLabel* imghaikei;
    MoviePlayer* ShockwaveFlash1;
    QLabel* lblnyuuryoku;
    QLabel* Label1;
    QLabel* lbltimestart;
    QLabel* Label4;
    TickerBox* txtmessage;
    QPushButton* cmdflash;
    QTimer timerflash;
    QTimer timermessage;

    QPushButton* cmdnyuuryokusetting;
    QPushButton* cmdkeysetting;
    QPushButton* cmdwindowitisetting;
    QPushButton* cmdkeygaido;
    QPushButton* cmdtimesetting;
    QPushButton* cmdscorechoose;
    QPushButton* cmdjisakusetting;
    QPushButton* cmdpasssetting;
    QPushButton* cmdmini;
    QPushButton* cmdhaikeisetting;
    QPushButton* cmdabout;

    // The input method read from romakana.ini; none when it holds neither "roma" nor "kana".
    std::optional<InputMethod> nyuuryoku;
    TipTicker ticker;

    // Makes the controls under the intro and reads the settings they show.
    void Form_Load();
    void applytheme();
    void applypassword();
    // Disables the mode buttons that a password enables.
    void lockpasswordbuttons();
    void makemessages();
    void timermessage_Timer();
    void cmdflash_Click();
    void ShockwaveFlash1_GotFocus();
    void timerflash_Timer();
    void readromakana();

    // The mode buttons, made from the mode table (titlebuttonrows()), in the tab order.
    QList<QPushButton*> modebuttons() const;
    // The mode button of that name ("cmdtango"); nullptr when no mode has it.
    QPushButton* modebutton(QStringView name) const;
    // Hands the mode of the named mode button to a new game window (playmode).
    void handover(const QString& button);
    // Opens the game window on a mode, unless the last one opened is still there. The
    // ticker stops until the game window has closed; a game window in small-window
    // mode puts the title out of sight meanwhile.
    void playmode(const ModeChoice& chosen);
    // The game window has closed: the title shows and the ticker runs again.
    void gamewindowclosed();

    void cmdnyuuryokusetting_Click();
    void cmdtimesetting_Click();
    void cmdmini_Click();
    void cmdabout_Click();
    void cmdpasssetting_Click();
    void cmdkeysetting_Click();
    void cmdwindowitisetting_Click();
    void cmdhaikeisetting_Click();
    void cmdkeygaido_Click();
    void cmdjisakusetting_Click();

    // What the settings windows report.
    void inputmethodsaved(std::optional<InputMethod> saved);
    void minisaved(const MiniSettings& mini);
    void cmdscorechoose_Click();

signals:
    // Once: the intro's first frame is on screen, or the intro ended without one.
    void introonscreen();

private:
    WindowContext& context_;
    GameWindowOpener opener_;
    QPointer<frmbase> game_;  // the game window opened last, while it is there
    // The mode buttons and the rows that placed them, in the tab order.
    QList<std::pair<QPushButton*, const mode*>> modebuttons_;
    // The title picture lies under the intro until the intro ends. It is decoded on a
    // thread once the title is on screen, so that the start does not spend on it,
    // and put in place when the intro ends (and read then, when the intro ends sooner).
    std::future<QImage> titlepicture;
    bool titlepictureshown_ = false;
    bool introonscreen_ = false;
    bool gamewindowwarmed_ = false;

    void showonframe();
    void showface();
    void buildintro();
    void startintro();
    void reportintroonscreen();
    void buildcontrols();
    void showlayout();
    void buildmodebuttons();
    void buildsettingsbuttons();
    void endintro();
    void readtitlepicture();
    void showtitlepicture();
    void warmupgamewindow();
};

}  // namespace n7v
