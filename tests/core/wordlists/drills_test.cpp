/*
 * Checks the fixed drill builders that fill a word-slot list and set its count. Each builder
 * writes into a 5001-slot list prefilled with a marker, and the tests confirm the count, the
 * sample slots, that later slots stay marked, that an empty list grows to the same entries, and
 * the entry shape of reading, ideographic space and shown text.
 */
#include "core/wordlists/wordlists.h"

#include <gtest/gtest.h>

#include <QSet>

#include <vector>

using namespace n7v;

namespace {

using Builder = void (*)(QStringList&, qint16&);

// Marker put in every slot beforehand, so a slot the builder never wrote can be told apart from
// one it wrote.
const QString untouched = QStringLiteral("untouched");

struct BuiltList {
    // 5001 slots prefilled; the count starts at −1 so a builder that leaves it unset fails the
    // count check.
    QStringList tangolist = QStringList(5001, untouched);
    qint16 tangocount = -1;
    // Entries are only the first tangocount slots; the rest are expected to be unchanged.
    QStringList entries() const { return tangolist.mid(0, tangocount); }
};

BuiltList build(Builder builder)
{
    BuiltList list;
    builder(list.tangolist, list.tangocount);
    return list;
}

// Splits on ASCII spaces, so the full-width symbols inside each word stay whole.
QStringList words(const char* spaced) { return QString::fromUtf8(spaced).split(u' '); }

struct DrillCase {
    const char* name;
    Builder builder;
    qint16 count;
    std::vector<std::pair<int, const char*>> expectedslots;
};

void PrintTo(const DrillCase& c, std::ostream* os) { *os << c.name; }

class DrillList : public testing::TestWithParam<DrillCase> { };

}  // namespace

// Every slot from the count to 5000 must still hold the marker, proving the builder wrote nothing
// past its count.
TEST_P(DrillList, FillsItsSlotsSetsTheCountAndLeavesTheRest)
{
    const DrillCase& c = GetParam();
    const BuiltList list = build(c.builder);
    ASSERT_EQ(list.tangocount, c.count);
    ASSERT_EQ(list.tangolist.size(), 5001);
    for (int i = c.count; i < 5001; ++i) ASSERT_EQ(list.tangolist[i], untouched) << "slot " << i;
    for (const auto& [slot, entry] : c.expectedslots)
        EXPECT_EQ(list.tangolist[slot], QString::fromUtf8(entry)) << "slot " << slot;
}

// Starting from an empty list, the builder must append rather than index, giving exactly count
// entries equal to the prefilled run.
TEST_P(DrillList, GrowsAShortListToItsCount)
{
    const DrillCase& c = GetParam();
    QStringList tangolist;
    qint16 tangocount = 0;
    c.builder(tangolist, tangocount);
    EXPECT_EQ(tangolist.size(), c.count);
    EXPECT_EQ(tangolist, build(c.builder).entries());
}

TEST_P(DrillList, HasNoRepeatedEntryAndOneGroupPerShownCharacter)
{
    const QStringList entries = build(GetParam().builder).entries();
    // A set as large as the list means no entry repeats.
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    for (const QString& entry : entries) {
        const qsizetype space = entry.indexOf(QChar(0x3000));
        ASSERT_GT(space, 0) << entry.toStdString();
        const QStringList groups = entry.left(space).split(QChar(0x30FB));
        EXPECT_EQ(groups.size(), entry.size() - space - 1) << entry.toStdString();
        for (const QString& group : groups) EXPECT_EQ(group.size(), 1) << entry.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Builders, DrillList,
    testing::Values(DrillCase{"number", makenumber, 10, {{0, "０　零"}, {4, "４　四"}, {9, "９　九"}}},
        DrillCase{"kigou", makekigou, 31,
            {{0, "！　！"}, {4, "’　’"}, {8, "～　～"}, {10, "‘　‘"}, {18, "－　－"}, {20, "￥　￥"}, {29, "”　”"},
                {30, "／　／"}}},
        DrillCase{
            "alphabetsuuji", makealphabetsuuji, 36, {{0, "ａ　Ａ"}, {25, "ｚ　Ｚ"}, {26, "１　１"}, {35, "０　０"}}},
        DrillCase{"allkey", makeallkey, 92,
            {{0, "ａ　ａ"}, {26, "Ａ　Ａ"}, {51, "Ｚ　Ｚ"}, {52, "１　１"}, {61, "０　０"}, {62, "！　！"},
                {90, "＆　＆"}, {91, "”　”"}}},
        DrillCase{"alphabet", makealphabet, 26, {{0, "ａ　Ａ"}, {7, "ｈ　Ｈ"}, {25, "ｚ　Ｚ"}}},
        DrillCase{"rightalphabet", makerightalphabet, 11, {{0, "ｈ　Ｈ"}, {9, "ｕ　Ｕ"}, {10, "ｙ　Ｙ"}}},
        DrillCase{"leftalphabet", makeleftalphabet, 15, {{0, "ａ　Ａ"}, {7, "ｑ　Ｑ"}, {14, "ｚ　Ｚ"}}},
        DrillCase{"alphabet2", makealphabet2, 52, {{0, "ａ　ａ"}, {25, "ｚ　ｚ"}, {26, "Ａ　Ａ"}, {51, "Ｚ　Ｚ"}}},
        DrillCase{"random", makerandom, 72,
            {{0, "あ　ア"}, {44, "を　ヲ"}, {45, "ん　ン"}, {46, "が　ガ"}, {70, "ぽ　ポ"}, {71, "ヴ　ヴ"}}},
        DrillCase{"kanarandom", makekanarandom, 71,
            {{0, "あ　ア"}, {43, "わ　ワ"}, {44, "ヴ　ヴ"}, {45, "ん　ン"}, {46, "が　ガ"}, {70, "ぽ　ポ"}}},
        DrillCase{"kanaallrandom", makekanaallrandom, 81,
            {{0, "あ　あ"}, {44, "を　を"}, {71, "ヴ　ヴ"}, {72, "ゃ　ゃ"}, {80, "っ　っ"}}},
        DrillCase{"allrandom", makeallrandom, 187,
            {{0, "あ　ア"}, {70, "ぽ　ポ"}, {71, "き・ゃ　キャ"}, {106, "う・ぁ　ウァ"}, {144, "ヴ・ぁ　ヴァ"},
                {146, "ヴ　ヴ"}, {164, "じ・ぃ　ジィ"}, {186, "ふ・ょ　フョ"}}}),
    [](const testing::TestParamInfo<DrillCase>& info) { return std::string(info.param.name); });

TEST(KeyDrills, SymbolDrillHoldsExactlyTheseSymbolsInOrder)
{
    const QStringList expected
        = words("！ ＃ ＄ ％ ’ （ ） ＝ ～ ｜ ‘ ｛ ＋ ＊ ｝ ＜ ＞ ？ － ＾ ￥ ＠ 「 ； ： 」 、 。 ＆ ” ／");
    QStringList symbols;
    // Only the first character of each entry is kept, since for symbols reading and shown text are
    // the same single character.
    for (const QString& entry : build(makekigou).entries()) symbols << entry.left(1);
    EXPECT_EQ(symbols, expected);
    // These code points pin lookalike characters that would otherwise pass visually for other
    // quotes, yen or tilde signs.
    EXPECT_EQ(expected[4][0].unicode(), 0x2019);
    EXPECT_EQ(expected[10][0].unicode(), 0x2018);
    EXPECT_EQ(expected[20][0].unicode(), 0xFFE5);
    EXPECT_EQ(expected[8][0].unicode(), 0xFF5E);
}

// 52 letters + 10 digits from slot 26 of the alphabet-and-digits drill + the first 30 symbols =
// 92, leaving out the 31st symbol, the solidus.
TEST(KeyDrills, AllKeysHasEveryDrillKeyButTheSolidus)
{
    const QStringList allkey = build(makeallkey).entries();
    const QStringList expected = build(makealphabet2).entries() + build(makealphabetsuuji).entries().mid(26)
        + build(makekigou).entries().mid(0, 30);
    EXPECT_EQ(allkey, expected);
    EXPECT_FALSE(allkey.contains(QString::fromUtf8("／　／")));
}

TEST(KeyDrills, RightAndLeftHandsShareOutTheAlphabet)
{
    QStringList hands = build(makerightalphabet).entries() + build(makeleftalphabet).entries();
    // The sorted halves match the whole alphabet because the alphabet drill runs in letter order,
    // so 11 + 15 entries must cover all 26 with no overlap.
    hands.sort();
    EXPECT_EQ(hands, build(makealphabet).entries());
}

TEST(KanaDrills, SingleKanaShowTheirKatakana)
{
    const QStringList kana = words("あ い う え お か き く け こ さ し す せ そ た ち つ て と な に ぬ ね の "
                                   "は ひ ふ へ ほ ま み む め も や ゆ よ ら り る れ ろ わ を ん "
                                   "が ぎ ぐ げ ご ざ じ ず ぜ ぞ だ ぢ づ で ど ば び ぶ べ ぼ ぱ ぴ ぷ ぺ ぽ ヴ");
    const QStringList katakana = words("ア イ ウ エ オ カ キ ク ケ コ サ シ ス セ ソ タ チ ツ テ ト ナ ニ ヌ ネ ノ "
                                       "ハ ヒ フ ヘ ホ マ ミ ム メ モ ヤ ユ ヨ ラ リ ル レ ロ ワ ヲ ン "
                                       "ガ ギ グ ゲ ゴ ザ ジ ズ ゼ ゾ ダ ヂ ヅ デ ド バ ビ ブ ベ ボ パ ピ プ ペ ポ ヴ");
    QStringList expected;
    for (int i = 0; i < kana.size(); ++i) expected << kana[i] + QChar(0x3000) + katakana[i];
    EXPECT_EQ(build(makerandom).entries(), expected);
    // Only the first 71 match, because the all-kana drill places its pairs next and its own ヴ at
    // slot 146.
    EXPECT_EQ(build(makeallrandom).entries().mid(0, 71), expected.mid(0, 71));
}

TEST(KanaDrills, AllKanaDrillHolds72SingleKanaAnd115Pairs)
{
    int singles = 0;
    int pairs = 0;
    for (const QString& entry : build(makeallrandom).entries()) {
        const QString reading = entry.section(QChar(0x3000), 0, 0);
        if (reading.size() == 1) {
            ++singles;
        } else {
            ++pairs;
            EXPECT_EQ(reading.size(), 3) << entry.toStdString();
            EXPECT_EQ(reading[1], QChar(0x30FB)) << entry.toStdString();
        }
    }
    // 72 + 115 = 187, the all-kana drill's full count.
    EXPECT_EQ(singles, 72);
    EXPECT_EQ(pairs, 115);
}
