#pragma once
// What the custom-word settings window decides before it saves, kept out of the
// window so that the game's own rules decide it.
//
//   JisakuCount counted = countjisaku("words.txt", true);   // kana of one pass, with separators
//   if (!counted.ok) show(counted.message);
//   std::optional<value> interval = savedlevelkankaku(u"200"_s);   // value(169), written bare
//   levelcaption(2, value(u"12"_s)) == " 24～"
#include "core/common/value.h"

#include <QString>
#include <optional>

namespace n7v {

struct JisakuCount {
    bool ok = false;
    qint64 count = 0;
    QString message;  // why the file cannot be counted, for the window
};

// The kana a game asks for when the word file is typed once in file order: the
// file is read by the game's own custom-word reader, the "・" marks do not count,
// and with separators on one separator stands between every two words. A count
// the game could not take as its clear count is refused like a file it cannot read.
JisakuCount countjisaku(const QString& jisakuword, bool jisakuspace);

// The count a custom-word game ends after, as the settings window saves it: a whole
// number the game accepts, else nullopt.
std::optional<value> savedjisakumojisuu(const QString& text);

// The level interval as the settings window saves it: a number above 169 becomes
// 169 and one below 1 becomes 1 (both written bare); any other number keeps its
// text (written quoted). A text that is not a number gives nullopt.
std::optional<value> savedlevelkankaku(const QString& text);
inline constexpr int largestlevelkankaku = 169;
inline constexpr int smallestlevelkankaku = 1;

// The caption beside level name `level` (0 to 59): the Str text of level x the
// interval, then "～" (" 24～" for level 2 at an interval of 12).
QString levelcaption(int level, const value& levelkankaku);

}  // namespace n7v
