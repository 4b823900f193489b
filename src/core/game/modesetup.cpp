/*
 * Prepares a mode's word lists once, then builds each game's question text from them, so setupmode
 * must run before buildquestiontext. setupmode fills the lists from the row's builder or the
 * custom word file, then repeats, splits and segments them, and refuses when the clear count
 * exceeds the kana a game could offer. Both functions decide joining through joinsbywords, so the
 * check and the text agree.
 */
#include "core/game/modesetup.h"

#include "core/common/modetable.h"
#include "core/game/customwords.h"

#include <algorithm>
#include <cmath>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

SetupResult refuse(const QString& message) { return {false, message}; }

// Kana every game of this mode can type: all entries (joinchars), or any 2000
// of them with their separators (joinwords; a shuffle picks which).
qint64 kanaavailable(const WordLists& words, bool joinedByWords)
{
    QList<qsizetype> lengths;
    for (int i = 0; i < words.tangocount; ++i) lengths.append(words.kanalist.at(i).size());
    const qsizetype joined = joinedByWords ? std::min<qsizetype>(lengths.size(), wordsPerGame) : lengths.size();
    // Summing the shortest lengths gives the fewest kana any shuffle could pick, and word joining
    // adds one per word for its separator. For example, lengths 3, 1, 2 with a limit of 2 sum to 2
    // + 1 + 2 = 5.
    std::partial_sort(lengths.begin(), lengths.begin() + joined, lengths.end());
    qint64 kana = joinedByWords ? joined : 0;
    for (qsizetype i = 0; i < joined; ++i) kana += lengths.at(i);
    return kana;
}

bool joinsbywords(const mode& row, const GameState& state)
{
    return row.join == Join::words || (row.join == Join::custom && state.jisaku.jisakuspace != 0);
}

}  // namespace

constexpr int largestClearCount = 32767;

bool customclearcount(const value& jisakumojisuu, int* count)
{
    if (!jisakumojisuu.isnumeric()) return false;
    const double number = jisakumojisuu.todouble();
    // Fractions and out-of-range values such as 2.5 or 0 are refused, and *count is left
    // untouched.
    if (number != std::floor(number) || number < 1 || number > largestClearCount) return false;
    *count = int(number);
    return true;
}

SetupResult setupmode(GameState& state)
{
    // Cleared first, so a refused setup leaves nothing from an earlier mode.
    state.words.clear();
    state.text.clear();
    state.clearmojisuu = 0;
    const mode* row = state.row;
    if (!row) return refuse(u"「%1」はこのゲームの種目ではありません。"_s.arg(state.folder));
    if (row->build) {
        state.clearmojisuu = row->clearmojisuu;
        if (row->romajionly) state.nyuuryoku = InputMethod::roma;
        row->build(state.words.tangolist, state.words.tangocount);
    } else {
        if (!customclearcount(state.jisaku.jisakumojisuu, &state.clearmojisuu))
            return refuse(
                u"自作ワードのクリア文字数「%1」は使えません。自作ワード設定で1から32767までの整数にしてください。"_s
                    .arg(state.jisaku.jisakumojisuu.totext()));
        const CustomWordsResult read = readjisaku(state.jisaku.jisakuword, state.words);
        if (!read.ok) return refuse(read.message);
    }
    // When repeattango returns false, setup is refused with the no-words message.
    if (row->repeated && !repeattango(state.words)) return refuse(u"単語がありません。"_s);
    splittango(state.words);
    segmenttango(state.words);
    // A clear count above this minimum is refused, since some shuffle could then give a game too
    // short to reach it.
    if (kanaavailable(state.words, joinsbywords(*row, state)) < state.clearmojisuu)
        return refuse(
            u"自作ワードのクリア文字数%1は、単語ファイルで打てる文字数より多いです。自作ワード設定で減らしてください。"_s
                .arg(state.clearmojisuu));
    return {};
}

KeyLine buildquestiontext(GameState& state, RandomSource& random)
{
    state.text.clear();
    const mode* row = state.row;
    if (!row) return KeyLine::romaji;
    const bool custom = row->join == Join::custom;
    // Custom modes keep their file order unless jisakurandom is 1.
    if (!custom || state.jisaku.jisakurandom == 1) shuffletango(state.words, random);
    if (joinsbywords(*row, state))
        joinwords(state.words, state.text);
    else
        joinchars(state.words, state.text);
    return row->side == InputMethod::kana ? KeyLine::kana : KeyLine::romaji;
}

}  // namespace n7v
