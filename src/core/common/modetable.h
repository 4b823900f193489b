#pragma once
// The twenty play modes: one row per mode holds everything that sets a mode apart,
// so a mode is added or changed here (and in its word list) and nowhere else. Every
// window, list and ladder that names modes is built from these rows: the title
// window's mode buttons, the record chooser's buttons, the all-modes summary's rows,
// the game's word list and clear count, the level ladder, the folders the password
// screen visits and the fresh data tree's mode folders. The chosen row travels with
// the mode (ModeChoice, GameState): nothing looks a mode up by its folder again.
//
//   for (const mode& m : modetable()) ...           // every mode, paired ones side by side
//   QString number = makefoldernumber(m->folder);    // "104" for the Japanese words
//   const mode* chosen = modeforbutton(u"cmdtango"_s, InputMethod::kana);   // the kana side
//   for (const mode* m : modesinorder(&mode::summaryrow)) ...   // the summary's rows
//
// A mode's records lie in its folder (with the trailing slash); every record
// file of the mode is the folder followed by the file name.
#include "core/common/inputmethod.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace n7v {

// Fills the game's word list with a built-in list (core/wordlists/wordlists.h).
using ListBuilder = void (*)(QStringList& tangolist, qint16& tangocount);

// How a game joins the words of its list into the question text.
enum class Join {
    chars,  // entry after entry, no separator
    words,  // word by word, a blank between words
    custom,  // the custom words: word by word when jisakusetting.ini asks for blanks
};

// Which digit keys type a digit.
enum class DigitKeys {
    either,  // the main-row digits and the keypad's
    toprow,  // the main-row digits only: a keypad digit is a miss
    tenkey,  // the keypad's only: a main-row digit is a miss
};

// Every field has an initializer, so that a row of the table names only what it sets.
struct mode {
    QString folder{};  // the mode's record folder under data/, with a trailing slash

    // The title window: the button that opens the mode, the input method of its
    // row for a button that opens two modes (none for a button of one mode), the
    // mode's caption in the game window, and the password.ini entry that enables
    // the button (0: always enabled).
    QString titlebutton{};
    std::optional<InputMethod> side{};
    QString playcaption{};
    int passwordentry = 0;
    // The button itself, placed by the row that holds its caption (the romaji side
    // of a pair; the kana side names the button only): its caption with its access
    // key, its place in twips, and whether the design hides it until the window
    // shows its buttons. The buttons follow each other column by column (by left,
    // then top) in the tab order.
    QString titlecaption{};
    int titleleft = 0;
    int titletop = 0;
    bool titlehiddenatdesign = false;

    // The record chooser: the button's name and caption (with its access key), its
    // top in twips and its column, and the mode's caption in the score windows.
    QString chooserbutton{};
    QString choosercaption{};
    int choosertop = 0;
    bool chooserright = false;
    QString scorecaption{};

    // The all-modes summary: the mode's row (1 to 20) and its caption there. The
    // rows of the modes without a side come first, then the romaji sides, then the
    // kana sides, each group under its own heading.
    int summaryrow = 0;
    QString summarycaption{};

    // The game: the list it plays (none for the custom words, which come from the
    // player's file), the kana that clear a game (0: the custom count), whether the
    // list is repeated to fill a game, how a game joins it, and which digit keys type.
    ListBuilder build = nullptr;
    int clearmojisuu = 0;
    bool repeated = false;
    Join join = Join::chars;
    DigitKeys digits = DigitKeys::either;
    bool romajionly = false;  // typed on the romaji keyboard whatever romakana.ini says

    // Kana per minute per step of the level ladder (the custom words have their own).
    int levelspacing = 0;

    // The password screen: the mode's place in the order of the folders it visits
    // (0: not visited).
    int passwordvisit = 0;

    QString theme = QStringLiteral("8k");

    QString foldernumber() const;
    // The custom-word modes, whose words, clear count, levels and music come from
    // jisakusetting.ini.
    bool customwords() const { return build == nullptr; }
};

const QList<mode>& modetable();
// True for a row of the custom-word modes; false for none.
inline bool playscustomwords(const mode* row) { return row && row->customwords(); }
// The row of a folder, nullptr when no mode has it: for tools and tests that name a
// mode by its folder; the program hands the row itself from window to window.
const mode* findmode(const QString& folder);
// The mode a title button opens with the given input method: the row of that
// side for a paired button, the button's only row otherwise; nullptr when a
// paired button gets no input method (romakana.ini holds neither "roma" nor "kana").
const mode* modeforbutton(const QString& titlebutton, std::optional<InputMethod> nyuuryoku);
// The modes in the order of a numbered column (summaryrow, passwordvisit),
// without the rows that hold 0 in it.
QList<const mode*> modesinorder(int mode::*place);
// The rows that place the title window's mode buttons (those with a title caption),
// in the buttons' tab order: column by column, top to bottom.
QList<const mode*> titlebuttonrows();
// The folders of every mode the title button opens (one, or both sides of a pair).
QStringList foldersofbutton(const QString& titlebutton);

// The first three characters of the decimal sum of the folder text's
// code-page-932 character codes, read as a number and written back as text.
QString makefoldernumber(const QString& folder);

}  // namespace n7v
