#pragma once
// The custom words settings window: the word file and how its words are played,
// when a custom-word game ends, the music played with it, the 60 level names and
// the level interval, and (once the twelfth password is entered) the PC
// demonstration. OK rewrites jisakusetting.ini; the game window reads it when it
// next opens. A full-size window over the title window, which it locks while open.
//
//   auto* w = new frmjisakusetting(context, title);      // title: the window it locks
//   connect(w, &FramedWindow::saved, ...);  // after OK wrote the file
//   w->show();
#include "core/common/settings.h"
#include "ui/common/framedwindow.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace n7v {

class frmjisakusetting : public FramedWindow {
    Q_OBJECT
public:
    frmjisakusetting(WindowContext& context, QWidget* title);

    QCheckBox* chkrandom;
    QLabel* Label9;
    QCheckBox* chkspace;
    QLabel* Label10;
    QLabel* Label11;
    QRadioButton* opjisakumojiutikiri;
    QLabel* Label13;
    QLabel* Label16;
    QRadioButton* opjisakumojisitei;
    QLabel* Label12;
    QLineEdit* txtjisakumojisuu;
    QLabel* Label15;
    QLabel* Label14;
    QLabel* Label2;
    QLineEdit* txtjisakuword;
    QPushButton* cmddialogword;
    QLabel* Label17;
    QCheckBox* chkjisakumusicsaisei;
    QLabel* Label18;
    QLineEdit* txtjisakumusic;
    QPushButton* cmddialogmusic;
    QLabel* Label1;
    QLabel* Label6;
    QLineEdit* txtlevelkankaku;
    QLabel* Label7;
    QLabel* Label8;
    QGroupBox* framepcdemo;
    QCheckBox* chkpcdemo;
    QLabel* Label3;
    QLabel* lblnotes;  // where the word file must lie and that a wrong one does not play
    std::array<QLabel*, jisakuLevelCount> lbljisakulevel;
    std::array<QLineEdit*, jisakuLevelCount> txtjisakulevel;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

    void Form_Load();
    void cmddialogword_Click();
    void cmddialogmusic_Click();
    void cmddesire_Click();

private:
    void buildcontrols();
    void buildlevelrows();
    // The settings as the controls hold them, or nullopt after showing why they cannot be saved.
    std::optional<JisakuSettings> settingsfromcontrols();
};

// The open-file filters of the word file and the music file.
extern const QString jisakuwordfilter;
extern const QString jisakumusicfilter;

}  // namespace n7v
