#pragma once
// The all-modes summary: the best game of every mode in one table (first view)
// and every mode's totals with the check number of its best game (second view,
// a frame that slides in), each with a totals row. Opened from the record
// chooser, which it locks while open; it reads the records once and writes nothing.
#include "core/records/allmodes.h"
#include "ui/records/recordwindow.h"
#include "ui/records/scorewindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace n7v {

inline constexpr int allModesRows = 20;

class frmall1rank : public RecordWindow {
    Q_OBJECT
public:
    frmall1rank(WindowContext& context, QWidget* chooser);

    void Form_Load();
    void lblsokudo_Click();
    void cmdallstatus_Click();
    void cmdallseiseki_Click();
    void cmdreturn_Click();

    bool fuseiflag() const { return summary_.fuseiflag; }

    QLabel* imghaikei;
    LabelColumn<allModesRows> lblfunkanmojisuufolder, lblsegettimefolder, lbllevelfolder;
    LabelColumn<allModesRows> lblhitkanbyouhfolder, lblhitkanbyoutopfolder, lblhitkanbyoubottomfolder;
    LabelColumn<allModesRows> lblscorefolder, lblmissfolder, lblnowfolder;
    QLabel* lblallsegettimefolder;
    QLabel* lblallscorefolder;
    QLabel* lblsokudo;
    QLabel* lblmessage;  // names folders whose records could not be read whole
    QLabel* lblfusei;
    QWidget* framestatus;
    QLabel* imghaikei2;
    LabelColumn<allModesRows> lblkeikenkaisuu, lblesckaisuu, lblkeikenhit, lblkeikensec, lblkeikenros;
    std::array<QLineEdit*, allModesRows> txtstatusnumber{};
    QLabel* lblallkeikenkaisuu;
    QLabel* lblallesckaisuu;
    QLabel* lblallkeikenhit;
    QLabel* lblallkeikensec;
    QLabel* lblallkeikenros;
    QPushButton* cmdallstatus;
    QPushButton* cmdallseiseki;
    QPushButton* cmdreturn;

private:
    void buildfirstview();
    void buildstatusview();
    void showfirstview();
    void showstatusview();
    void showspeedcells();

    AllModesSummary summary_;
    SpeedUnit unit_ = SpeedUnit::KeysPerMinute;
};

}  // namespace n7v
