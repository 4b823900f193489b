#include "core/game/modesetup.h"

#include "core/game/customwords.h"
#include "core/wordlists/wordlists.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

using ListBuilder = void (*)(QStringList&, qint16&);

enum class Join { chars, words, custom };

struct ModeRow {
    const char* folder;
    int clearmojisuu;  // 0: the custom count of jisakusetting.ini
    ListBuilder build;  // nullptr: the custom word file
    bool repeated;
    Join join;
    KeyLine keyline;
};

// In the order the folder is tested against when the window opens.
const std::array<ModeRow, 20> modes = {{
    {"data/kigou/", 200, makekigou, true, Join::chars, KeyLine::romaji},
    {"data/allkey/", 200, makeallkey, true, Join::chars, KeyLine::romaji},
    {"data/alphabetsuuji/", 200, makealphabetsuuji, true, Join::chars, KeyLine::romaji},
    {"data/number/", 200, makenumber, true, Join::chars, KeyLine::romaji},
    {"data/tenkey/", 200, makenumber, true, Join::chars, KeyLine::romaji},
    {"data/kanajisaku/", 0, nullptr, true, Join::custom, KeyLine::kana},
    {"data/jisaku/", 0, nullptr, true, Join::custom, KeyLine::romaji},
    {"data/kanaplace/", 300, makeplace, false, Join::words, KeyLine::kana},
    {"data/place/", 300, makeplace, false, Join::words, KeyLine::romaji},
    {"data/kanaallrandom/", 200, makekanaallrandom, true, Join::chars, KeyLine::kana},
    {"data/kanarandom/", 200, makekanarandom, true, Join::chars, KeyLine::kana},
    {"data/kanatango/", 300, maketango, false, Join::words, KeyLine::kana},
    {"data/tango/", 300, maketango, false, Join::words, KeyLine::romaji},
    {"data/random/", 200, makerandom, true, Join::chars, KeyLine::romaji},
    {"data/allrandom/", 200, makeallrandom, true, Join::chars, KeyLine::romaji},
    {"data/english/", 400, makeenglish, false, Join::words, KeyLine::romaji},
    {"data/alphabet2/", 200, makealphabet2, true, Join::chars, KeyLine::romaji},
    {"data/alphabet/", 200, makealphabet, true, Join::chars, KeyLine::romaji},
    {"data/rightalphabet/", 200, makerightalphabet, true, Join::chars, KeyLine::romaji},
    {"data/leftalphabet/", 200, makeleftalphabet, true, Join::chars, KeyLine::romaji},
}};

const ModeRow* findmode(const QString& folder)
{
    for (const ModeRow& row : modes)
        if (folder == QLatin1String(row.folder)) return &row;
    return nullptr;
}

SetupResult refuse(const QString& message) { return {false, message}; }

// Kana every game of this mode can type: all entries (joinchars), or any 2000
// of them with their separators (joinwords; a shuffle picks which).
qint64 kanaavailable(const WordLists& words, bool joinedByWords)
{
    QList<qsizetype> lengths;
    for (int i = 0; i < words.tangocount; ++i) lengths.append(words.kanalist.at(i).size());
    const qsizetype joined = joinedByWords ? std::min<qsizetype>(lengths.size(), wordsPerGame) : lengths.size();
    std::partial_sort(lengths.begin(), lengths.begin() + joined, lengths.end());
    qint64 kana = joinedByWords ? joined : 0;
    for (qsizetype i = 0; i < joined; ++i) kana += lengths.at(i);
    return kana;
}

bool joinsbywords(const ModeRow& mode, const GameState& state)
{
    return mode.join == Join::words || (mode.join == Join::custom && state.jisaku.jisakuspace != 0);
}

}  // namespace

constexpr int largestClearCount = 32767;

bool customclearcount(const value& jisakumojisuu, int* count)
{
    if (!jisakumojisuu.isNumeric()) return false;
    const double number = jisakumojisuu.toDouble();
    if (number != std::floor(number) || number < 1 || number > largestClearCount) return false;
    *count = int(number);
    return true;
}

SetupResult setupmode(GameState& state)
{
    state.words.clear();
    state.text.clear();
    state.clearmojisuu = 0;
    const ModeRow* mode = findmode(state.folder);
    if (!mode) return refuse(u"「%1」はこのゲームの種目ではありません。"_s.arg(state.folder));
    if (mode->build) {
        state.clearmojisuu = mode->clearmojisuu;
        if (state.folder == u"data/allkey/"_s) state.nyuuryoku = InputMethod::roma;
        mode->build(state.words.tangolist, state.words.tangocount);
    } else {
        if (!customclearcount(state.jisaku.jisakumojisuu, &state.clearmojisuu))
            return refuse(
                u"自作ワードのクリア文字数「%1」は使えません。自作ワード設定で1から32767までの整数にしてください。"_s
                    .arg(state.jisaku.jisakumojisuu.toText()));
        const CustomWordsResult read = readjisaku(state.jisaku.jisakuword, state.words);
        if (!read.ok) return refuse(read.message);
    }
    if (mode->repeated && !repeattango(state.words)) return refuse(u"単語がありません。"_s);
    splittango(state.words);
    segmenttango(state.words);
    if (kanaavailable(state.words, joinsbywords(*mode, state)) < state.clearmojisuu)
        return refuse(
            u"自作ワードのクリア文字数%1は、単語ファイルで打てる文字数より多いです。自作ワード設定で減らしてください。"_s
                .arg(state.clearmojisuu));
    return {};
}

KeyLine buildquestiontext(GameState& state, RandomSource& random)
{
    state.text.clear();
    const ModeRow* mode = findmode(state.folder);
    if (!mode) return KeyLine::romaji;
    const bool custom = mode->join == Join::custom;
    if (!custom || state.jisaku.jisakurandom == 1) shuffletango(state.words, random);
    if (joinsbywords(*mode, state))
        joinwords(state.words, state.text);
    else
        joinchars(state.words, state.text);
    return mode->keyline;
}

}  // namespace n7v
