/*
 * Checks the key-view options from the flag array up to the settings window. Parameterised rows
 * apply clickkeyviewoption to a start array and compare the whole result. Another test checks that
 * the option table covers all 40 flags with consistent groups. The window tests write a file, open
 * the window from the title, read its radio buttons and press OK or the return button. Options are
 * named by string and turned into table positions by optionindex; flags are numbered from 1, while
 * the array is indexed from 0.
 */
#include "core/common/settings.h"
#include "settingsfixture.h"
#include "ui/settings/frmkeysetting.h"

#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <set>

namespace n7v {
namespace {

// Finds an option's position in keyviewoptions() by name. An unknown name records a failure but
// returns 0, so the test goes on with the first option instead of stopping.
int optionindex(const char* name)
{
    const auto options = keyviewoptions();
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (QByteArray(options[i].name) == name) return i;
    ADD_FAILURE() << "no option " << name;
    return 0;
}

// Builds a flag array from flag numbers starting at 1. Every entry gets rest, then each listed
// pair overrides entry number minus one: flagsof({{14, 1}}, 2) is all 2 except index 13, which is
// 1.
KeyviewFlags flagsof(std::initializer_list<std::pair<int, qint64>> set, qint64 rest)
{
    KeyviewFlags flags;
    flags.fill(rest);
    for (const auto& [flag, value] : set) flags[flag - 1] = value;
    return flags;
}

struct ClickCase {
    const char* name;
    KeyviewFlags start;
    std::vector<const char*> clicks;
    KeyviewFlags expected;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class KeyviewClicks : public testing::TestWithParam<ClickCase> { };

// Applies the clicks in order to a copy of the start array and compares every entry, so a click
// that touched a flag outside its group fails the row.
TEST_P(KeyviewClicks, SetTheirFlagAndClearOnlyTheOthersOfTheirGroup)
{
    KeyviewFlags flags = GetParam().start;
    for (const char* click : GetParam().clicks) clickkeyviewoption(flags, optionindex(click));
    EXPECT_EQ(flags, GetParam().expected);
}

// Most rows start every other flag at 2 or 7, so any flag a click changes outside its group stands
// out against them.
INSTANTIATE_TEST_SUITE_P(Rows, KeyviewClicks,
    testing::Values(ClickCase{"CiAfterSi", defaultkeyviewflags(), {"opsi", "opci"},
                        [] {
                            auto f = defaultkeyviewflags();
                            // After opsi and then opci from the defaults, only the first three
                            // entries are expected to differ.
                            f[0] = 0, f[1] = 0, f[2] = 1;
                            return f;
                        }()},
        ClickCase{"XnThenNnLeavesFlag14AtZero", flagsof({{14, 0}}, 2), {"opxn", "opnnxn"}, flagsof({{14, 0}}, 2)},
        ClickCase{"XnSetsFlag14Alone", flagsof({}, 2), {"opxn"}, flagsof({{14, 1}}, 2)},
        ClickCase{
            "ThreeOptionGroupClearsBothOthers", flagsof({}, 2), {"opkwa"}, flagsof({{36, 0}, {37, 0}, {38, 1}}, 2)},
        ClickCase{
            "TwoOptionGroupKeepsValuesOfOtherGroupsAsRead", flagsof({}, 7), {"ophu"}, flagsof({{4, 0}, {5, 1}}, 7)},
        ClickCase{"ClickingTheChosenOptionAgainChangesNothing", defaultkeyviewflags(), {"optt", "optt"},
            defaultkeyviewflags()}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

// Each option names one flag from 1 to 40, and a flag named twice must carry the same group both
// times. With 41 options and no flag left at -1, exactly one flag is shared by two options. The
// groups' column and row pairs must give 18 distinct places.
TEST(KeyviewOptions, EveryFlagBelongsToOneGroupAndEveryGroupSitsInItsOwnPlace)
{
    std::array<int, 40> groupOfFlag;
    groupOfFlag.fill(-1);
    for (const KeyviewOption& o : keyviewoptions()) {
        EXPECT_TRUE(groupOfFlag[o.flag - 1] < 0 || groupOfFlag[o.flag - 1] == o.group) << o.name;
        groupOfFlag[o.flag - 1] = o.group;
    }
    EXPECT_EQ(std::count(groupOfFlag.begin(), groupOfFlag.end(), -1), 0);
    EXPECT_EQ(keyviewoptions().size(), 41u);
    std::set<std::pair<int, int>> places;
    for (const KeyviewGroup& g : keyviewgroups()) places.insert({g.column, g.row});
    EXPECT_EQ(places.size(), 18u);
}

// What the window shows for a file, and what OK writes back without a click.
struct ShownCase {
    const char* name;
    KeyviewFlags file;
    std::vector<const char*> checked;  // among the options of the groups below
    // A group may have no checked option at all, as the all-zero and other-value rows show.
    std::vector<const char*> unchecked;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class KeysettingShows : public SettingsWindowTest, public testing::WithParamInterface<ShownCase> { };

// Presses OK without any click and expects the file back byte for byte, so values that select no
// option, such as 2, are written back as read.
TEST_P(KeysettingShows, TheFileChoicesAndOkWritesEveryFlagAsRead)
{
    ASSERT_TRUE(writekeyview(KeyviewSettings{GetParam().file}));
    const QByteArray before = readbytes(settingsPath::keyview);
    QPointer<frmkeysetting> window = press<frmkeysetting>(title->cmdkeysetting);
    ASSERT_TRUE(window);
    for (const char* name : GetParam().checked)
        EXPECT_TRUE(window->optionbuttons()[optionindex(name)]->isChecked()) << name;
    for (const char* name : GetParam().unchecked)
        EXPECT_FALSE(window->optionbuttons()[optionindex(name)]->isChecked()) << name;
    window->cmddesire->click();
    EXPECT_EQ(readbytes(settingsPath::keyview), before);
}

INSTANTIATE_TEST_SUITE_P(Files, KeysettingShows,
    testing::Values(ShownCase{"Defaults", defaultkeyviewflags(), {"opsi", "opnnxn", "optt", "opqa", "opqi", "opsha"},
                        {"opxn", "opshi"}},
        ShownCase{"AllZeroShowsTheDesignChoiceOrNone", flagsof({}, 0), {"opsi", "opka", "opnnxn", "optt", "opsha"},
            {"opqa", "opqwa", "opkwa", "opqi", "opqwi", "opxn"}},
        ShownCase{"OtherValuesSelectNothingAndStay", flagsof({{3, 1}}, 2), {"opci", "opfu"},
            {"opsi", "ophu", "opxn", "opnnxn", "opqa", "opqwi"}},
        ShownCase{"TwoOnesInAGroupShowTheFirst", flagsof({{1, 1}, {2, 1}, {14, 1}}, 0), {"opsi", "opxn"},
            {"opshi", "opnnxn"}}),
    [](const testing::TestParamInfo<ShownCase>& info) { return info.param.name; });

// Clicks land 6 pixels in from each button's left edge at half its height. The return button must
// leave the file untouched, and a reopened window shows the file's choices again.
TEST_F(SettingsWindowTest, KeysettingClicksReachTheFileOnlyByOk)
{
    const QByteArray before = readbytes(settingsPath::keyview);
    QPointer<frmkeysetting> window = press<frmkeysetting>(title->cmdkeysetting);
    ASSERT_TRUE(window);
    QTest::mouseClick(window->opci, Qt::LeftButton, {}, QPoint(6, window->opci->height() / 2));
    QTest::mouseClick(window->opxn, Qt::LeftButton, {}, QPoint(6, window->opxn->height() / 2));
    EXPECT_TRUE(window->opci->isChecked());
    EXPECT_FALSE(window->opsi->isChecked());
    window->cmdreturn->click();
    EXPECT_EQ(readbytes(settingsPath::keyview), before);

    window = press<frmkeysetting>(title->cmdkeysetting);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->opsi->isChecked());
    EXPECT_TRUE(window->opnnxn->isChecked());
    QTest::mouseClick(window->opci, Qt::LeftButton, {}, QPoint(6, window->opci->height() / 2));
    QTest::mouseClick(window->opxn, Qt::LeftButton, {}, QPoint(6, window->opxn->height() / 2));
    window->cmddesire->click();
    const KeyviewFlags saved = readkeyview().keyviewflags;
    // Index 0 is flag 1 and index 13 is flag 14, the one opxn sets.
    EXPECT_EQ(saved[0], 0);
    EXPECT_EQ(saved[2], 1);
    EXPECT_EQ(saved[13], 1);
}

}  // namespace
}  // namespace n7v
