#pragma once
// The title window: the start-up window inside the frame. It plays the intro, shows
// the input method and the start time, offers the mode buttons (each hands its mode
// to the game window through the hidden labels) and the settings buttons, and runs
// the tip ticker.
//
// What other windows use of it (through frmtitle::instance()):
//   lblfolder, lblcmdcaption, lblfoldernumber, lbl8k2ch   the mode handed over
//   lbl8k, lbl2ch                                          theme switches ("1", "0")
//   windowTitle(), windowIcon(), pos()                     caption, icon, Top/Left
//   timermessage                                           the game window's return
//                                                          button starts it again
//   lblnyuuryoku, the mode buttons, icon8k                 written by settings windows
#include "ui/title/tipticker.h"

#include <QIcon>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace n7v {

class MoviePlayer;

class frmtitle : public QWidget {
    Q_OBJECT
public:
    explicit frmtitle(QWidget* parent = nullptr);
    ~frmtitle() override;

    // The title window of the running program, or nullptr.
    static frmtitle* instance();

    // Hidden labels shared with other windows.
    QLabel* lblfolder;
    QLabel* lblcmdcaption;
    QLabel* lblfoldernumber;
    QLabel* lbl8k2ch;
    QLabel* lbl8k;
    QLabel* lbl2ch;
    QIcon icon8k;

    QLabel* imghaikei;
    MoviePlayer* ShockwaveFlash1;
    QLabel* lblnyuuryoku;
    QLabel* Label1;
    QLabel* lbltimestart;
    QLabel* Label4;
    QLineEdit* txtmessage;
    QPushButton* cmdflash;
    QTimer timerflash;
    QTimer timermessage;

    QPushButton* cmdtango;
    QPushButton* cmdrandom;
    QPushButton* cmdjisaku;
    QPushButton* cmdenglish;
    QPushButton* cmdalphabet;
    QPushButton* cmdnumber;
    QPushButton* cmdtenkey;
    QPushButton* cmdalphabetsuuji;
    QPushButton* cmdkigou;
    QPushButton* cmdalphabet2;
    QPushButton* cmdrightalphabet;
    QPushButton* cmdleftalphabet;
    QPushButton* cmdplace;
    QPushButton* cmdallkey;
    QPushButton* cmdallrandom;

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

    // The input method read from romakana.ini ("roma", "kana" or whatever it holds).
    QString nyuuryoku;
    TipTicker ticker;

    void Form_Load();
    void applytheme();
    void applypassword();
    void makemessages();
    void timermessage_Timer();
    void cmdflash_Click();
    void ShockwaveFlash1_GotFocus();
    void timerflash_Timer();
    void readromakana();
    void setfoldernumber();

    // The mode buttons, in the order of the layout, by name.
    QList<QPushButton*> modebuttons() const;
    // Hands the mode of the named mode button to the game window.
    void handover(const QString& button);

    void cmdnyuuryokusetting_Click();
    void cmdtimesetting_Click();
    void cmdmini_Click();
    void cmdabout_Click();
    void cmdkeygaido_Click();
    void cmdjisakusetting_Click();

private:
    void buildControls();
    void buildModeButtons();
    void buildSettingsButtons();
    void endintro();
};

}  // namespace n7v
