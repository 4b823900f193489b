// Accepted and refused romaji spellings of every kana group, row by row: the
// kana, the preferences, the keys typed, and the romaji-line position after
// each key (-1: the key is refused as a miss).
#include "typingtestsupport.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using testing::TypingDriver;
using S = Spelling;

// One parameter case: `positions` has one entry per key in `keys`, where a negative value means
// that key must be judged a miss and any other value is the romaji-line position expected after
// it; `preferred` goes through settingswith, which sets the xn flag and prefers every other
// spelling.
struct SpellingRow {
    const char* name;
    const char16_t* kana;
    std::vector<Spelling> preferred;
    const char16_t* keys;
    std::vector<int> positions;
};

// Printing only the name makes gtest messages show the row instead of a byte dump of the whole
// struct.
std::ostream& operator<<(std::ostream& out, const SpellingRow& row) { return out << row.name; }

// The fixture holds no state; each row builds its own driver from its own preferences.
class SpellingRules : public ::testing::TestWithParam<SpellingRow> { };

TEST_P(SpellingRules, AcceptsRefusesAndKeepsTheLinePosition)
{
    const SpellingRow& row = GetParam();
    // Each row starts with fresh settings, so a preference set by one row cannot carry into the
    // next.
    TypingDriver driver(testing::settingswith(row.preferred));
    const QString kana = QString::fromUtf16(row.kana);
    // The clear count passed is 1000, not the kana count that the one-argument start uses.
    driver.start(testing::plaintext(kana), 1000);
    const QString keys = QString::fromUtf16(row.keys);
    // Stops a malformed row before positions[i] could be read past its end.
    ASSERT_EQ(keys.size(), qsizetype(row.positions.size()));
    bool refused = false;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(QString("key %1 '%2'").arg(i).arg(keys[i]).toStdString());
        // The driver advances the manual clock 100 ms and presses whichever stroke gives this
        // character on the layout the engine reads now; a key with no stroke yields a default
        // outcome.
        const KeyOutcome outcome = driver.type(keys[i].unicode());
        ASSERT_TRUE(outcome.judged);
        // A miss is expected exactly when the row's position is negative, so an accepted key where
        // a miss was wanted fails here too.
        EXPECT_EQ(outcome.miss, row.positions[i] < 0);
        // Once any key is refused the text cannot be complete, so the completion check below is
        // skipped.
        refused = refused || outcome.miss;
        // Only accepted keys have their position checked; for example
        // "nn_shown_single_n_skips_one" types "na" against a shown "nna" and expects 1 then 3,
        // because the second key jumps over the unshown second n, while "ti_shown_chi" expects 0
        // after the first "c" since the shown line starts with "t".
        if (row.positions[i] >= 0) {
            EXPECT_EQ(driver.game.romapos(), row.positions[i]);
        }
    }
    if (!refused) {
        // After the last kana the kana position is one past the text, so "んあ" of size 2 must end
        // at 3.
        EXPECT_EQ(driver.game.kanapos(), kana.size() + 1) << "the text is not complete";
    }
}

// Rows grouped by kana family; positions count characters of the shown romaji line under the row's
// preferences, so the same keys can give different positions for different preferred spellings.
const SpellingRow rows[] = {
    // ん
    {"n_before_vowel_one_n", u"んあ", {}, u"na", {1, 2}},
    {"n_before_vowel_optional_second_n", u"んあ", {}, u"nna", {1, 1, 2}},
    {"nn_shown_two_n", u"んあ", {S::nn}, u"nna", {1, 2, 3}},
    {"nn_shown_single_n_skips_one", u"んあ", {S::nn}, u"na", {1, 3}},
    {"n_before_ka_second_n_then_ka", u"んか", {}, u"nnka", {1, 1, 2, 3}},
    {"n_before_ka_n_after_k_is_a_miss", u"んか", {}, u"nkn", {1, 2, -1}},
    {"n_at_the_end_one_n", u"ん", {}, u"n", {1}},
    {"n_before_na_nn", u"んな", {}, u"nnna", {1, 2, 3, 4}},
    {"n_before_na_xn_accepted", u"んな", {}, u"xnna", {1, 2, 3, 4}},
    {"n_before_na_single_n_refused", u"んな", {}, u"na", {1, -1}},
    {"n_before_na_xn_shown_nn_accepted", u"んな", {S::xn}, u"nnna", {1, 2, 3, 4}},
    {"n_before_ya_nn", u"んや", {}, u"nnya", {1, 2, 3, 4}},
    {"n_before_n_then_n_at_end", u"んん", {}, u"nnn", {1, 2, 3}},
    // っ
    {"ttu_doubles_k", u"っか", {}, u"kka", {1, 2, 3}},
    {"ttu_doubles_c_as_alternative", u"っか", {}, u"cca", {1, 2, 3}},
    {"ttu_refuses_xtu", u"っか", {}, u"x", {-1}},
    {"xtu_typed_xtu", u"っか", {S::xtu}, u"xtuka", {1, 2, 3, 4, 5}},
    {"xtu_accepts_ltu", u"っか", {S::xtu}, u"ltuka", {1, 2, 3, 4, 5}},
    {"xtu_refuses_doubling", u"っか", {S::xtu}, u"k", {-1}},
    {"ltu_accepts_xtu", u"っか", {S::ltu}, u"xtuka", {1, 2, 3, 4, 5}},
    {"ttu_before_ji_zya_shown_j_accepted", u"っじ", {S::zya}, u"jji", {1, 2, 3}},
    {"ttu_before_ji_zya_z", u"っじ", {S::zya}, u"zzi", {1, 2, 3}},
    {"ttu_before_shi_ci_shown_s_accepted", u"っし", {S::ci}, u"ssi", {1, 2, 3}},
    {"ttu_before_shi_ci_refuses_sh", u"っし", {S::ci}, u"ssh", {1, 2, -1}},
    {"ttu_before_vowel_typed_xtu", u"っあ", {}, u"xtua", {1, 2, 3, 4}},
    {"ttu_before_vowel_typed_ltu", u"っあ", {}, u"ltua", {1, 2, 3, 4}},
    {"ttu_at_the_end_typed_xtu", u"っ", {}, u"xtu", {1, 2, 3}},
    // し
    {"si_shown_si", u"し", {S::si}, u"si", {1, 2}},
    {"si_shown_shi", u"し", {S::si}, u"shi", {1, 1, 2}},
    {"si_shown_ci", u"し", {S::si}, u"ci", {1, 2}},
    {"si_shown_chi", u"し", {S::si}, u"chi", {1, 1, 2}},
    {"shi_shown_shi", u"し", {S::shi}, u"shi", {1, 2, 3}},
    {"shi_shown_si", u"し", {S::shi}, u"si", {1, 3}},
    {"ci_shown_ci", u"し", {S::ci}, u"ci", {1, 2}},
    {"ci_shown_si", u"し", {S::ci}, u"si", {1, 2}},
    {"ci_shown_refuses_shi", u"し", {S::ci}, u"sh", {1, -1}},
    {"ci_shown_refuses_chi", u"し", {S::ci}, u"ch", {1, -1}},
    // つ ち ふ
    {"tu_shown_tu", u"つ", {S::tu}, u"tu", {1, 2}},
    {"tu_shown_tsu", u"つ", {S::tu}, u"tsu", {1, 1, 2}},
    {"tsu_shown_tsu", u"つ", {S::tsu}, u"tsu", {1, 2, 3}},
    {"tsu_shown_tu", u"つ", {S::tsu}, u"tu", {1, 3}},
    {"ti_shown_ti", u"ち", {S::ti}, u"ti", {1, 2}},
    {"ti_shown_chi", u"ち", {S::ti}, u"chi", {0, 1, 2}},
    {"chi_shown_chi", u"ち", {S::chi}, u"chi", {1, 2, 3}},
    {"chi_shown_ti", u"ち", {S::chi}, u"ti", {2, 3}},
    {"fu_shown_hu", u"ふ", {S::fu}, u"hu", {1, 2}},
    {"hu_shown_fu", u"ふ", {S::hu}, u"fu", {1, 2}},
    // one-key alternatives
    {"ka_shown_ca", u"かくこ", {S::ka}, u"cacuco", {1, 2, 3, 4, 5, 6}},
    {"ca_shown_ka", u"か", {S::ca}, u"ka", {1, 2}},
    {"ki_refuses_c", u"き", {S::ca}, u"c", {-1}},
    {"se_shown_ce", u"せ", {S::se}, u"ce", {1, 2}},
    {"ji_shown_zi", u"じ", {S::ji}, u"zi", {1, 2}},
    {"xa_shown_la", u"ぁ", {S::xa}, u"la", {1, 2}},
    {"wo_di_du_vu_long_vowel", u"をぢづヴー", {}, u"wodiduvu-", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    // くぁ
    {"qa_shown_qa", u"くぁ", {S::qa}, u"qa", {1, 2}},
    {"qa_shown_qwa", u"くぁ", {S::qa}, u"qwa", {1, 1, 2}},
    {"qa_shown_kwa", u"くぁ", {S::qa}, u"kwa", {1, 1, 2}},
    {"qwa_shown_qa", u"くぁ", {S::qwa}, u"qa", {1, 3}},
    {"qwa_shown_kwa", u"くぁ", {S::qwa}, u"kwa", {1, 2, 3}},
    {"kwa_shown_kwa", u"くぁ", {S::kwa}, u"kwa", {1, 2, 3}},
    {"kwa_shown_qwa", u"くぁ", {S::kwa}, u"qwa", {1, 2, 3}},
    {"kwa_shown_qa", u"くぁ", {S::kwa}, u"qa", {1, 3}},
    {"kwa_refuses_ku_then_xa", u"くぁ", {S::kwa}, u"ku", {1, -1}},
    // ふぁ うぃ くぃ
    {"fa_shown_fa", u"ふぁ", {S::fa}, u"fa", {1, 2}},
    {"fa_shown_fwa", u"ふぉ", {S::fa}, u"fwo", {1, 1, 2}},
    {"fwa_shown_fi", u"ふぃ", {S::fwa}, u"fi", {1, 3}},
    {"fu_small_u_only_fwu", u"ふぅ", {S::fa}, u"fwu", {1, 2, 3}},
    {"fu_small_u_refuses_fu", u"ふぅ", {S::fwa}, u"fu", {1, -1}},
    {"wi_shown_whi", u"うぃ", {S::wi}, u"whi", {1, 1, 2}},
    {"whi_shown_we", u"うぇ", {S::whi}, u"we", {1, 3}},
    {"qi_shown_qwe", u"くぇ", {S::qi}, u"qwe", {1, 1, 2}},
    {"qwi_shown_qo", u"くぉ", {S::qwi}, u"qo", {1, 3}},
    // じゃ
    {"ja_shown_ja", u"じゃ", {S::ja}, u"ja", {1, 2}},
    {"ja_shown_jyu", u"じゅ", {S::ja}, u"jyu", {1, 1, 2}},
    {"ja_shown_zyo", u"じょ", {S::ja}, u"zyo", {1, 1, 2}},
    {"zya_shown_ja", u"じゃ", {S::zya}, u"ja", {1, 3}},
    {"zya_shown_jya", u"じゃ", {S::zya}, u"jya", {1, 2, 3}},
    {"jya_shown_zye", u"じぇ", {S::jya}, u"zye", {1, 2, 3}},
    {"ja_refuses_za", u"じゃ", {S::ja}, u"za", {1, -1}},
    {"ji_small_i_jyi_and_zyi", u"じぃじぃ", {S::zya}, u"jyizyi", {1, 2, 3, 4, 5, 6}},
    {"ji_small_i_refuses_ji", u"じぃ", {S::ja}, u"ji", {1, -1}},
    // pairs typed whole
    {"sya_shown_sha", u"しゃ", {S::sya}, u"sha", {1, 2, 3}},
    {"sha_shown_sya", u"しょ", {S::sha}, u"syo", {1, 2, 3}},
    {"sya_refuses_sa", u"しゃ", {S::sya}, u"sa", {1, -1}},
    {"shi_small_i_only_syi", u"しぃ", {S::sha}, u"sh", {1, -1}},
    {"tya_shown_cya_cha", u"ちゃちゃちゃ", {S::tya}, u"tyacyacha", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"cha_shown_tya", u"ちゅ", {S::cha}, u"tyu", {1, 2, 3}},
    {"chi_small_i_tyi_cyi", u"ちぃちぃ", {S::cha}, u"tyicyi", {1, 2, 3, 4, 5, 6}},
    {"kya_refuses_ki", u"きゃ", {}, u"ki", {1, -1}},
    {"va_two_keys", u"ヴぁ", {}, u"va", {1, 2}},
    {"thi_dhi_twu_dwu_who_tsa", u"てぃでぃとぅどぅうぉつぁ", {}, u"thidhitwudwuwhotsa",
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    // a character without a key of its own gets one
    {"small_ya_alone_xya", u"ゃ", {}, u"xya", {1, 2, 3}},
    {"small_ya_alone_lya", u"ゃ", {}, u"lya", {1, 2, 3}},
    {"small_wa_xwa", u"ゎ", {}, u"xwa", {1, 2, 3}},
    {"hiragana_vu_as_vu", u"ゔ", {}, u"vu", {1, 2}},
    {"katakana_as_hiragana", u"カシャ", {S::sha}, u"kasha", {1, 2, 3, 4, 5}},
    {"full_width_quote_and_bracket", u"＂［", {}, u"\"[", {1, 2}},
    {"character_without_key_is_passed", u"漢あ", {}, u"a", {1}},
};

// Test names come from each row's name, which gtest requires to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Groups, SpellingRules, ::testing::ValuesIn(rows),
    [](const ::testing::TestParamInfo<SpellingRow>& info) { return info.param.name; });

}  // namespace
}  // namespace n7v
