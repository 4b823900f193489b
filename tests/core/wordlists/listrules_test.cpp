// The list checker itself: a small sound list passes, and a list that breaks
// one rule is caught with that rule.
#include "kanapairs.h"
#include "listrules.h"

#include <gtest/gtest.h>

using namespace n7v;
using namespace n7v::listrules;

namespace {

// Chooses which of the three checkers a fixture runs through.
enum class List { english, tango, place };

// One checker case. Its name also becomes the test name, so it must be unique and a valid
// identifier.
struct Fixture {
    const char* name;
    List list;
    const char* entries;  // entries separated by "|"
    const char* brokenrule;  // "" for a sound list
};

// Makes gtest print a fixture by its name instead of its raw bytes.
void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

// The wanted count is the number of entries given, so no fixture here breaks the count rule;
// CountsAgainstTheWantedNumber covers that rule.
QStringList violationsof(const Fixture& f)
{
    const QStringList entries = QString::fromUtf8(f.entries).split(u'|');
    // Built once from the engine's list and shared by every fixture.
    static const KanaPairs pairs = enginekanapairs();
    switch (f.list) {
    case List::english: return englishviolations(entries, int(entries.size()));
    case List::tango: return tangoviolations(entries, int(entries.size()), pairs);
    case List::place: return placeviolations(entries, int(entries.size()), pairs);
    }
    // Reached only for a value outside the three lists.
    return {};
}

class ListChecker : public testing::TestWithParam<Fixture> { };

}  // namespace

// A sound fixture must yield no message, and any messages it does yield are printed. A broken
// fixture must yield at least one, and every message must start with the named rule, so a fixture
// that also breaks another rule fails.
TEST_P(ListChecker, FindsExactlyTheBrokenRule)
{
    const Fixture& f = GetParam();
    const QStringList violations = violationsof(f);
    const QString rule = QString::fromUtf8(f.brokenrule);
    if (rule.isEmpty()) {
        EXPECT_TRUE(violations.isEmpty()) << violations.join(u'\n').toStdString();
        return;
    }
    // Stops here, because an empty result would otherwise pass the loop below unnoticed.
    ASSERT_FALSE(violations.isEmpty());
    for (const QString& v : violations) EXPECT_TRUE(v.startsWith(rule)) << v.toStdString();
}

// Each list keeps every other rule but misses its count, so the count message is the one reported.
// An empty pair set is enough because no entry holds a small kana.
TEST(ListChecker, CountsAgainstTheWantedNumber)
{
    EXPECT_FALSE(englishviolations({"a", "b"}, 3).isEmpty());
    EXPECT_FALSE(tangoviolations({QString::fromUtf8("か　蚊")}, 2, {}).isEmpty());
    EXPECT_FALSE(placeviolations({QString::fromUtf8("２・３・く　２３区")}, 2, {}).isEmpty());
}

// Each broken fixture breaks exactly one rule. Place fixtures start with the digits entry so the
// order rule stays quiet, and PlaceDigitOutsideItsEntry shows that 2 and 3 are allowed only there.
INSTANTIATE_TEST_SUITE_P(Fixtures, ListChecker,
    testing::Values(Fixture{"EnglishSound", List::english, "a|dont|etc.|good-bye|i|x-ray|zoom", ""},
        Fixture{"EnglishRepeatedWordSideBySide", List::english, "bank|bank|bear", ""},
        Fixture{"EnglishCapital", List::english, "Apple", "characters"},
        Fixture{"EnglishApostrophe", List::english, "don't", "characters"},
        Fixture{"EnglishDigit", List::english, "b2b", "characters"},
        Fixture{"EnglishHyphenAtEnd", List::english, "make-", "characters"},
        Fixture{"EnglishStopInside", List::english, "e.g", "characters"},
        Fixture{"EnglishTooLong", List::english, "incomprehensibility", "limits"},
        Fixture{"EnglishOtherOneLetterWord", List::english, "b", "limits"},
        Fixture{"EnglishOutOfOrder", List::english, "bear|bank", "order"},
        Fixture{"TangoSound", List::tango,
            "あい・じょう　愛情|あたた・か・い　暖かい|い・や・お・う・な・し・に　いやおうなしに|"
            "がっ・こう　学校|こ・ん・ぴ・ゅ・ー・た・ー　コンピューター|こ・ん・に・ち・は　こんにちは|"
            "じょう・しゅう・はん　常習犯|の・ー・べ・る・しょう　ノーベル賞|ひと・びと　人々",
            ""},
        Fixture{"TangoNoIdeographicSpace", List::tango, "あいじょう愛情", "form"},
        Fixture{"TangoTwoIdeographicSpaces", List::tango, "あい・じょう　愛情　", "form"},
        Fixture{"TangoEmptyGroup", List::tango, "あい・・じょう　愛情", "form"},
        Fixture{"TangoGroupsAndCharactersDiffer", List::tango, "あいじょう　愛情", "form"},
        Fixture{"TangoGroupOfFive", List::tango, "あいうえお・い　愛情", "limits"},
        Fixture{"TangoDisplayOfEight", List::tango, "あ・い・う・あ・い・う・あ・い　あいうあいうあい", "limits"},
        Fixture{"TangoReadingOfNine", List::tango, "あいう・えおか・きくけ　愛情家", "limits"},
        Fixture{"TangoKatakanaMisread", List::tango, "こ・ん・ぴ・ゅ・ー・た・あ　コンピューター", "grouping"},
        Fixture{"TangoRepeatMarkMisread", List::tango, "ひと・か　人々", "grouping"},
        Fixture{"TangoReadingWithWo", List::tango, "あい・を　愛を", "characters"},
        Fixture{"TangoReadingWithSmallU", List::tango, "う・ぅ　うぅ", "characters"},
        Fixture{"TangoDisplayWithLetter", List::tango, "あ・か　あＡ", "characters"},
        Fixture{"TangoXtuAtEnd", List::tango, "あっ　圧", "sounds"},
        Fixture{"TangoXtuBeforeVowel", List::tango, "あっ・い　圧居", "sounds"},
        Fixture{"TangoXtuBeforeVoiced", List::tango, "あっ・が　圧我", "sounds"},
        Fixture{"TangoNBeforeVowel", List::tango, "あん・い　安易", "sounds"},
        Fixture{"TangoNBeforeYa", List::tango, "こん・や　今夜", "sounds"},
        Fixture{"TangoSmallKanaWithoutPair", List::tango, "あ・ゃ　あゃ", "sounds"},
        Fixture{"TangoInitialOutOfOrder", List::tango, "が　蛾|か　蚊", "order"},
        Fixture{"TangoDisplayTwice", List::tango, "あい・じょう　愛情|あいじ・ょう　愛情", "uniqueness"},
        Fixture{"TangoEntryTwice", List::tango, "か　蚊|か　蚊", "uniqueness"},
        Fixture{"PlaceSound", List::place,
            "２・３・く　２３区|あか・どまり　赤泊|くっ・ち・ゃん　倶知安|こ・ざ　コザ|さ・ざ　佐々|"
            "せき・が・はら　関ケ原|ひ・た・ち・な・か　ひたちなか|みっ・か・び　三ケ日|みやこの・じょう　都城|"
            "みょう・こう・こう・げん　妙高高原",
            ""},
        Fixture{"PlaceDigitsNotFirst", List::place, "あか・どまり　赤泊|２・３・く　２３区", "order"},
        Fixture{"PlaceSecondKanaOutOfOrder", List::place, "２・３・く　２３区|あき　秋|あか　赤", "order"},
        Fixture{"PlaceKeMisread", List::place, "２・３・く　２３区|せき・け・はら　関ケ原", "grouping"},
        Fixture{"PlaceReadingOfTen", List::place, "２・３・く　２３区|みょう・こう・こう・げんし　妙高高原", "limits"},
        Fixture{"PlaceDisplayOfSix", List::place, "２・３・く　２３区|あ・い・う・え・お・か　あいうえおか", "limits"},
        Fixture{"PlaceLongVowel", List::place, "２・３・く　２３区|こ・ー　コー", "characters"},
        Fixture{"PlaceOtherKatakana", List::place, "２・３・く　２３区|あ・か　ア赤", "characters"},
        Fixture{"PlaceDigitOutsideItsEntry", List::place, "２・３・く　２３区|２・く　２区", "characters"},
        Fixture{"PlaceXtuBeforeVoiced", List::place, "２・３・く　２３区|あっ・が　圧我", "sounds"},
        Fixture{"PlaceDisplayTwice", List::place, "２・３・く　２３区|かわ・ち　河内|こう・ち　河内", "uniqueness"}),
    [](const testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });
