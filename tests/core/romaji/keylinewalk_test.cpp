// The key line is made from each unit's spelling; it must be the very line
// that typing the game key by key through the engine gives, for every
// built-in word list, both input methods and the preferences that change
// spellings, and for the cases where a unit's keys hang on what follows.
#include "core/game/wordprep.h"
#include "core/romaji/keyline.h"
#include "core/wordlists/wordlists.h"
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using S = Spelling;
using Builder = void (*)(QStringList&, qint16&);

// The line as the engine types it: always the expected key, press after
// press, until 2000 presses and the clear count are both behind.
QString replayedkeyline(const QString& kana, const KeyViewFlags& flags, InputMethod input, int clearmojisuu)
{
    KeyEngine engine(flags, input);
    engine.start(kana);
    engine.adjustforkeyline();
    const qsizetype kanatocover = std::min<qsizetype>(clearmojisuu, kana.size());
    QString line;
    if (engine.nextkey()) line += QChar(engine.nextkey());
    for (int press = 0; press < keylinepresses || engine.kanapos() - 1 < kanatocover; ++press) {
        engine.settypedkey(engine.nextkey());
        engine.acceptkey();
        engine.advanceunit();
        engine.adjustforkeyline();
        if (engine.nextkey()) line += QChar(engine.nextkey());
    }
    return line;
}

// First spellings, the second of every group and the last of every group,
// with the doubled-n choice both ways.
std::vector<KeyViewFlags> preferencesets()
{
    std::vector<KeyViewFlags> sets{KeyViewFlags::firstspellings()};
    for (const int choice : {1, -1}) {
        KeyViewFlags flags = KeyViewFlags::firstspellings();
        for (const QList<Spelling>& group : spellinggroups())
            if (group.size() > 1) flags.prefer(choice > 0 ? group.at(1) : group.last());
        flags.set(S::xn, choice > 0);
        sets.push_back(flags);
    }
    return sets;
}

void expectsameline(const QString& kana, int clearmojisuu, const std::string& name)
{
    const std::vector<KeyViewFlags> sets = preferencesets();
    for (const InputMethod input : {InputMethod::roma, InputMethod::kana})
        for (std::size_t set = 0; set < sets.size(); ++set) {
            const QString walked = makekeyline(kana, sets[set], input, clearmojisuu);
            const QString replayed = replayedkeyline(kana, sets[set], input, clearmojisuu);
            if (walked == replayed) continue;
            qsizetype at = 0;
            while (at < walked.size() && at < replayed.size() && walked[at] == replayed[at]) ++at;
            ADD_FAILURE() << name << ", preferences " << set << (input == InputMethod::kana ? ", kana input" : "")
                          << ": lines of " << walked.size() << " and " << replayed.size() << " keys part at key " << at
                          << ": " << walked.mid(at, 12).toStdString() << " / " << replayed.mid(at, 12).toStdString();
        }
}

TEST(KeyLineWalk, GivesTheEngineLineForEveryBuiltInList)
{
    const std::pair<const char*, Builder> lists[] = {
        {"number", makenumber},
        {"kigou", makekigou},
        {"alphabetsuuji", makealphabetsuuji},
        {"allkey", makeallkey},
        {"alphabet", makealphabet},
        {"rightalphabet", makerightalphabet},
        {"leftalphabet", makeleftalphabet},
        {"alphabet2", makealphabet2},
        {"random", makerandom},
        {"kanarandom", makekanarandom},
        {"kanaallrandom", makekanaallrandom},
        {"allrandom", makeallrandom},
        {"english", makeenglish},
        {"tango", maketango},
        {"place", makeplace},
    };
    for (const auto& [name, builder] : lists) {
        WordLists words;
        builder(words.tangolist, words.tangocount);
        splittango(words);
        segmenttango(words);
        // Every entry in list order, as words (with separators) and as characters.
        QString joined;
        QString chars;
        for (int i = 0; i < words.tangocount; ++i) {
            joined += words.kanalist[i] + QChar(wordSeparator);
            chars += words.kanalist[i];
        }
        expectsameline(joined, int(joined.size()), std::string(name) + " words");
        expectsameline(chars, int(chars.size()), std::string(name) + " characters");
        expectsameline(chars.left(300), 300, std::string(name) + " 300 kana");
    }
}

struct WalkCase {
    const char* name;
    QString kana;
    int clearmojisuu;
};

QString times(const char16_t* unit, int count) { return QString::fromUtf16(unit).repeated(count); }

TEST(KeyLineWalk, GivesTheEngineLineWhereKeysHangOnTheNextKana)
{
    const QString doubled
        = QString::fromUtf16(u"っかっさっしっじっちっつっはっふっせっぱっやっわっあっなっんっっっヴっきゃっa"
                             u"っ漢っ、っゃっ");
    const QString singlen = QString::fromUtf16(u"んあんいんうんえんおんなんにんぬんねんのんやんゆんよんんんかん漢なんa"
                                               u"ん、んゃんっかん");
    const WalkCase cases[] = {
        {"small tsu before every kind of kana", doubled, int(doubled.size())},
        {"n before vowels, the na and ya rows and the rest", singlen, int(singlen.size())},
        {"pairs and their neighbours",
            QString::fromUtf16(
                u"ちゃちぃちゅちぇちょじゃじぃくぁくぃふぁふぃふぅうぃうぇヴぁヴぃてぃでゅとぅどぅすぃぐぁつぁ"
                u"ふゃしゃしぇきゃにゃひゃ"),
            60},
        {"small kana alone and kana without a key of their own", QString::fromUtf16(u"ゃゅょぁぃぅぇぉゎゕゖゐゑー"),
            14},
        {"katakana, half-width kana and symbols",
            QString::fromUtf16(u"カタカナｶﾀｶﾅﾞﾟヴゔ。、「」・　 ＡＢＣ１２３！？abc!?\"’"), 40},
        {"keyless characters first, between and last", QString::fromUtf16(u"漢字かな漢字し漢"), 8},
        {"only keyless characters", QString::fromUtf16(u"漢字"), 2},
        {"no text", QString(), 0},
        {"a text shorter than the line", QString::fromUtf16(u"しゃしんをとった"), 8},
        {"a game starting with n", QString::fromUtf16(u"んかんな"), 4},
        {"a text ending in n", QString::fromUtf16(u"かん"), 2},
        {"a clear count of no kana", times(u"か", 50), 0},
        // Games longer than 2000 presses whose last kana takes two keys or more.
        {"two-key kana to a clear count past 2000 presses", times(u"か", 1200), 1001},
        {"two-key kana ending on press 2000", times(u"か", 1200), 1000},
        {"pairs past 2000 presses", times(u"しゃしん", 500), 1500},
        {"pairs to a clear count in the middle of a pair", times(u"きゃ", 800), 701},
        {"doubled consonants past 2000 presses", times(u"がっこう", 700), 2700},
        {"n past 2000 presses", times(u"ほんや", 900), 2699},
        {"a clear count past the end of the text", times(u"て", 1100), 5000},
    };
    for (const WalkCase& row : cases) expectsameline(row.kana, row.clearmojisuu, row.name);
}

}  // namespace
}  // namespace n7v
