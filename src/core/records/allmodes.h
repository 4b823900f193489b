#pragma once
// The all-modes summary: one row per mode folder with its best saved game (first
// view) and its totals with the check number of its best game (second view),
// each with a totals row. Every folder's records are verified as the game window
// verifies them; one failure hides the summary.
#include "core/records/scorepages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace n7v {

struct AllModesRow {
    QString folder;  // the mode's folder
    QString caption;  // the mode's caption in the summary, "右手アルファベット"
    // First view: the folder's best game.
    QString funkanmojisuufolder, segettimefolder, levelfolder;
    QString hitkanbyouhfolder, hitkanbyoutopfolder, hitkanbyoubottomfolder;  // keystrokes per minute
    QString scorefolder, missfolder, nowfolder;
    // Second view: the totals.
    QString keikenkaisuu, esckaisuu, keikenhit, keikensec, keikenros, statusnumber;
};

struct AllModesSums {
    QString allsegettimefolder, allscorefolder;
    QString allkeikenkaisuu, allesckaisuu, allkeikenhit, allkeikensec, allkeikenros;
};

struct AllModesSummary {
    QList<AllModesRow> rows;  // the twenty folders, in the summary's row order of the mode table
    AllModesSums sums;
    bool fuseiflag = false;  // some folder's status number does not match its records
    QStringList damagedfolders;  // folders whose records could not be read whole
};

// Reads every folder of the summary (paths relative to the current directory).
AllModesSummary readallmodes();

// The unit switch of the speed columns: works on the texts shown, so switching
// back and forth may change the last digit. A row without a time stays empty.
void switchspeedcells(QList<AllModesRow>& rows, SpeedUnit to);

}  // namespace n7v
