#pragma once
// The state of the game window shared by the set-up, the start of a round,
// the end of a game and the typing engine: the mode, the copies of the
// custom-word settings, the prepared word lists and question text, the
// mode's records, and the results of the last finished game. The engine's
// key state and live counters live with the engine; a finished game hands
// its figures over in a GameFigures (finishgame.h).
#include "core/common/inputmethod.h"
#include "core/common/settings.h"
#include "core/game/records.h"
#include "core/game/wordprep.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace n7v {

struct mode;

struct GameState {
    // The mode, from the ModeChoice the game window was opened with.
    const mode* row = nullptr;  // the mode's row of the mode table: its list, clear count, levels
    QString folder;  // the mode's record folder; every record path is folder + file name
    int foldernumber = 0;  // enters every check number of the mode
    InputMethod nyuuryoku = InputMethod::roma;  // the all-keys set-up forces romaji
    int clearmojisuu = 0;  // kana to type to finish a game, set by the set-up

    // Copy of jisakusetting.ini (custom-word modes: word file, shuffle,
    // separator, clear count, music, level names and spacing).
    JisakuSettings jisaku;

    // Word list (prepared once per opening) and question text (per game).
    WordLists words;
    QuestionText text;

    // The mode's totals and the ranking rows the status number guards (the first
    // 100), as read when the window opened and kept equal to the files by every save.
    ModeRecords records;
    QString statusnumber;  // last status number read from or written to statusnumber.dat
    bool recordsdamaged = false;  // a record file could not be read: nothing is saved
    QString recordsmessage;  // why, for the window
    int fuseiflag = 0;  // 1 = the records failed a check: nothing more is saved

    // The game in play.
    bool playing = false;  // between startround and its end (finishgame or an abort)
    double starttime = 0;  // millisecond clock at the start of typing
    qint64 clockstart = 0;  // seconds since midnight at the start of typing

    // Results of the last finished game.
    double segettime = 0;  // seconds by the millisecond clock
    double clocksec = 0;  // seconds by the time of day
    QList<double> seimituhitkanbyou;  // corrected intervals s(0) .. s(hits)
    QList<double> hitkanbyou;  // 20-keystroke running means m(1) .. m(hits) (index 0 unused)
    double hitkanbyoutop = 0;
    double hitkanbyoubottom = 0;
    QStringList dakenkeylines;  // keys, kana and display text typed
    qint64 hiraganahit = 0;
    qint64 newrank = 0;
    QString seigoritu;
    QString level;
};

}  // namespace n7v
