#pragma once
// The custom word file of the custom-word modes: pairs of lines (display
// text, reading) ended by an empty display line. A reading is written with
// "/" between its groups, or unmarked when it has one character per display
// character, or as "-" to type the display text itself.
#include "core/common/settings.h"
#include "core/game/wordprep.h"

#include <QString>

namespace n7v {

// Most words a custom word file may hold.
inline constexpr int jisakuwordlimit = 5000;

struct CustomWordsResult {
    bool ok = false;
    QString message;  // why no game can be made, for the window
};

// Reads the file into words.tangolist and words.tangocount. A file that cannot
// be read, holds no word, holds more than 5000 words or ends before its empty
// line gives a message and leaves the list empty.
CustomWordsResult readjisaku(const QString& jisakuword, WordLists& words);

// Whether a game of the mode in `folder` plays the custom-word music.
bool playsjisakumusic(const QString& folder, const JisakuSettings& jisaku);

// The reading of one pair as a word entry's reading: "/" becomes "・", "-"
// becomes the display text, and a reading as long as the display text gets a
// "・" between every two characters.
QString jisakureading(const QString& display, const QString& reading);

}  // namespace n7v
