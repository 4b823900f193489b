/*
 * Holds the numbered password texts and reads and writes the player's entries in the password ini
 * file. Entry k counts as entered only when its stored line equals password k character for
 * character.
 */
#include "core/common/passwords.h"

#include "core/common/recordfile.h"
#include "core/common/settingsfields.h"

namespace n7v {

namespace {
const std::array<const char16_t*, passwordCount> passwordList = {
    u"キーボードの森へおかえりだ",
    u"Ｍ３Ｒと遊ぼう",
    u"ブルーマウンテン茶",
    u"勝利の合図はこれだ・・・",
    u"指先を信じること！",
    u"海でサーフィンを楽しもうよね？",
    u"花火大会を見ながらのお散歩",
    u"早起きを誓え！",
    u"カメラ重すぎ",
    u"ハイスコア大会の開催予定中～",
    u"きっと世界一のピアニストだ",
    u"あったかぁ～",
};
}  // namespace

// Passwords are numbered from 1, so k maps to list index k - 1. Any k outside 1 to passwordCount
// gives an empty text.
QString password(int k) { return k >= 1 && k <= passwordCount ? QString::fromUtf16(passwordList[k - 1]) : QString(); }

QString hiddenpagepath() { return QStringLiteral("k4472/q8pmikankoyaba"); }

bool passwordentered(const PasswordEntries& entries, int k)
{
    // The range is checked before passentry is indexed, so an out-of-range k gives false without
    // reading the array.
    return k >= 1 && k <= passwordCount && entries.passentry[k] == password(k);
}

PasswordEntries readpasswordini(int* problems)
{
    RecordReader in(passwordIniPath);
    PasswordEntries entries;
    // Each line is read whole: an entry with a blank after the password is not the password.
    for (int k = 1; k <= passwordCount; ++k) entries.passentry[k] = rawline(in, QString());
    // The reader's problem count is handed back only when the caller passes a place for it.
    if (problems) *problems = in.problems();
    return entries;
}

bool writepasswordini(const PasswordEntries& entries, QString* error)
{
    return writesettings(passwordIniPath, error, [&entries](RecordWriter& out) {
        // Writes one line per entry, 1 to passwordCount in order, which is the order
        // readpasswordini reads them back.
        for (int k = 1; k <= passwordCount; ++k) out.printline({entries.passentry[k]});
    });
}

}  // namespace n7v
