/*
 * Settings-window checks that reuse the game's own rules. countjisaku reads the word file with the
 * game's reader, counts the kana of one pass and checks the count with customclearcount. The
 * saved* functions turn entered text into the value to store, or nullopt. levelcaption formats a
 * level label.
 */
#include "core/game/customwordsettings.h"

#include "core/common/numbertext.h"
#include "core/game/customwords.h"
#include "core/game/modesetup.h"

namespace n7v {

using namespace Qt::StringLiterals;

JisakuCount countjisaku(const QString& jisakuword, bool jisakuspace)
{
    const CustomWordFile file = readcustomwordfile(jisakuword);
    if (!file.ok) return {false, 0, file.message};
    const qint64 count = customwordkanacount(file.words, jisakuspace);
    int clearcount = 0;
    // The count goes through the same clear-count check the game applies; the window's message
    // states the accepted range as 1 to 32767.
    if (!customclearcount(value(count), &clearcount))
        return {false, count,
            u"自作ワードファイル「%1」を一通り打つと%2文字になり、ゲームのクリア文字数（1から32767まで）に使えません。"_s
                .arg(jisakuword)
                .arg(count)};
    return {true, count, QString()};
}

std::optional<value> savedjisakumojisuu(const QString& text)
{
    int clearcount = 0;
    if (!customclearcount(value(text), &clearcount)) return std::nullopt;
    // The value keeps the text as entered, not the parsed number.
    return value(text);
}

std::optional<value> savedlevelkankaku(const QString& text)
{
    double interval = 0;
    if (!readsasnumber(text, &interval)) return std::nullopt;
    // Out-of-range numbers are clamped to integer values: "200" saves value(169) and "0.5" saves
    // value(1).
    if (interval > largestlevelkankaku) return value(largestlevelkankaku);
    if (interval < smallestlevelkankaku) return value(smallestlevelkankaku);
    return value(text);
}

// Level 2 at interval 12 gives Str(24) followed by "～".
QString levelcaption(int level, const value& levelkankaku) { return Str(level * levelkankaku.todouble()) + u"～"_s; }

}  // namespace n7v
