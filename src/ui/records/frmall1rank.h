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

// One label per mode of the summary, in its row order (the mode table's summaryrow).
using ModeColumn = QList<QLabel*>;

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
    ModeColumn lblfunkanmojisuufolder, lblsegettimefolder, lbllevelfolder;
    ModeColumn lblhitkanbyouhfolder, lblhitkanbyoutopfolder, lblhitkanbyoubottomfolder;
    ModeColumn lblscorefolder, lblmissfolder, lblnowfolder;
    QLabel* lblallsegettimefolder;
    QLabel* lblallscorefolder;
    QLabel* lblsokudo;
    QLabel* lblmessage;  // names folders whose records could not be read whole
    QLabel* lblfusei;
    QWidget* framestatus;
    QLabel* imghaikei2;
    ModeColumn lblkeikenkaisuu, lblesckaisuu, lblkeikenhit, lblkeikensec, lblkeikenros;
    QList<QLineEdit*> txtstatusnumber;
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
