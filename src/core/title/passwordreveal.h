#pragma once
// Which passwords the password screen may show: the speed goals of its twelve rows,
// tested on the best saved game of the mode folders they name, and the integrity
// check of every folder visited.
//
//   const PasswordReveal reveal = readpasswordreveal();   // visits the thirteen folders
//   if (reveal.shown[k]) ...                              // password k may be shown
//   if (reveal.fuseiflag) ...                             // a folder's records were edited
//
// A row holds when each of its goals holds; a goal holds when any one of its folders
// has a best game at or above the goal's speed (speeds of folders are never added).
#include "core/common/passwords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace n7v {

// The ranking's first row, the fastest saved game of a folder.
struct BestGame {
    qint64 hiraganahit = 0;  // kana typed
    double segettime = 0;  // seconds, saved to the millisecond

    // Kana per minute >= threshold, compared in whole kana and whole milliseconds
    // without dividing, so a game exactly at the threshold meets it (399 kana in
    // 68.4 s are 350 a minute) and a time of less than a millisecond meets nothing.
    bool reaches(qint64 threshold) const;
};

// What the password screen takes from one mode folder.
struct VisitedFolder {
    QString folder;
    std::optional<BestGame> best;  // none without saved games or with damaged records
    bool fusei = false;  // the stored status number does not fit the records
};

// The thirteen folders the screen visits, in the order it visits them.
const QStringList& passwordfolders();

// Reads the folder's totals and ranking and checks its status number. A missing
// folder counts as no games; records that cannot be read give no best game and are
// checked as far as they were read.
VisitedFolder visitfolder(const QString& folder);

struct PasswordReveal {
    std::array<bool, passwordCount + 1> shown{};  // shown[k]: row k's goals hold (index 0 unused)
    bool fuseiflag = false;  // some visited folder failed its check

    bool endingopen() const { return shown[endingPassword]; }
    bool demonamed() const { return shown[demonstrationNamePassword]; }
};

PasswordReveal revealpasswords(const QList<VisitedFolder>& folders);
PasswordReveal readpasswordreveal();

// The password that equals the entry exactly (no trimming, half-width and full-width
// differ), 1 to 12, or 0 for none.
int matchingpassword(const QString& entry);

// What the hidden page's password cell shows once that password has been entered.
QString hiddenpageaddress();

}  // namespace n7v
