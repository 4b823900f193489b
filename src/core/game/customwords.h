#pragma once
// The custom word file of the custom-word modes: pairs of lines (display
// text, reading) ended by an empty display line or by the end of the file.
// A reading is written with "/" between its groups, or unmarked when it has
// one character per display character, or as "-" to type the display text
// itself. The file may be UTF-8 (with or without a byte order mark) or code
// page 932, as the editor that wrote it chose.
//
// One reader serves the game window and the custom-words settings window:
//
//   const CustomWordFile file = readcustomwordfile(path);
//   if (!file.ok) show(file.message);
//   const qint64 kana = customwordkanacount(file.words, wordspace);   // countjisaku
#include "core/common/settings.h"
#include "core/game/wordprep.h"

#include <QList>
#include <QString>

namespace n7v {

struct mode;

// Most words a custom word file may hold.
inline constexpr int jisakuwordlimit = 5000;
// Longest display or reading line, in characters: far beyond any word to type,
// and it keeps a file of one endless line from filling the memory.
inline constexpr int jisakulinelimit = 200;
// Largest word file read, in bytes (8 MB): 5000 words of the longest lines fit.
inline constexpr qint64 jisakufilelimit = qint64(8) * 1024 * 1024;

struct CustomWord {
    QString display;
    QString reading;  // in word-entry form: groups separated by "・"
};

struct CustomWordFile {
    bool ok = false;
    QString message;  // why no game can be made from the file, for the window
    QList<CustomWord> words;  // in file order
};

// Reads the words of a custom word file. Only a regular file is opened (a
// folder, a device or a pipe is refused before any read could block). A file
// that cannot be read, is larger than jisakufilelimit, is neither UTF-8 nor
// code page 932, holds no word, more than jisakuwordlimit words, a line longer
// than jisakulinelimit or a display line without its reading gives a message
// and no words.
CustomWordFile readcustomwordfile(const QString& path);

// The characters a game asks for when the words are typed once in file order:
// the characters of every reading except the group marks, and, with words
// separated (jisakuspace), one separator between two words.
qint64 customwordkanacount(const QList<CustomWord>& words, bool separated);

struct CustomWordsResult {
    bool ok = false;
    QString message;  // why no game can be made, for the window
};

// Reads the file into words.tangolist and words.tangocount as word entries
// (reading, U+3000, display); on a refusal the list is left empty.
CustomWordsResult readjisaku(const QString& jisakuword, WordLists& words);

// Whether a game of the mode plays the custom-word music.
bool playsjisakumusic(const mode* row, const JisakuSettings& jisaku);

// The reading of one pair as a word entry's reading: "/" becomes "・", "-"
// becomes the display text, and a reading as long as the display text gets a
// "・" between every two characters.
QString jisakureading(const QString& display, const QString& reading);

}  // namespace n7v
