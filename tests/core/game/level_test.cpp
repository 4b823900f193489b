/*
 * Checks how a typing speed becomes a level, for each built-in mode folder and for the custom
 * names of the words folder. chooselevel takes the mode row findmode finds for a folder, and a
 * speed. The expected text is the level index, the floor of speed over the folder's spacing,
 * capped at 59, followed by that level's name. levelspacing gives each folder's spacing.
 * customlevel does the same division with a spacing and name list supplied by the caller.
 */
#include "core/common/modetable.h"
#include "core/game/level.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// One boundary case: the folder to look up, the speed, and the exact level text expected, leading
// space included.
struct LevelRow {
    const char* folder;
    double speed;
    QString expected;
};

class BuiltInLevel : public testing::TestWithParam<LevelRow> { };

TEST_P(BuiltInLevel, ReachesLevelJAtJTimesSpacing)
{
    const LevelRow row = GetParam();
    // In tango, with a spacing of 12, 47.99 / 12 = 3.99 gives level 3 and 48 / 12 gives level 4.
    // 5000 would give 416, but it stops at 59.
    EXPECT_EQ(chooselevel(findmode(QString::fromLatin1(row.folder)), row.speed), row.expected)
        << row.folder << " at " << row.speed;
}

// Most folders get a pair, one just under a multiple of its spacing and one on it. The unknown
// folder at 24 expects level 2, as a spacing of 12 gives.
INSTANTIATE_TEST_SUITE_P(Boundaries, BuiltInLevel,
    testing::Values(LevelRow{"data/tango/", 0, u" 0.  無級"_s}, LevelRow{"data/tango/", 11.99, u" 0.  無級"_s},
        LevelRow{"data/tango/", 40, u" 3.  無級"_s}, LevelRow{"data/tango/", 47.99, u" 3.  無級"_s},
        LevelRow{"data/tango/", 48, u" 4.  初級"_s}, LevelRow{"data/tango/", 156, u" 13.  ニ級"_s},
        LevelRow{"data/tango/", 250, u" 20.  Ｃ級"_s}, LevelRow{"data/tango/", 707.99, u" 58.  天神"_s},
        LevelRow{"data/tango/", 708, u" 59.  打神"_s}, LevelRow{"data/tango/", 5000, u" 59.  打神"_s},
        LevelRow{"data/english/", 250, u" 16.  Ｇ級"_s}, LevelRow{"data/english/", 14.99, u" 0.  無級"_s},
        LevelRow{"data/english/", 15, u" 1.  無級"_s}, LevelRow{"data/number/", 99.99, u" 9.  六級"_s},
        LevelRow{"data/tenkey/", 100, u" 10.  五級"_s}, LevelRow{"data/alphabet/", 199.99, u" 24.  Ｘ級"_s},
        LevelRow{"data/random/", 200, u" 25.  初段"_s}, LevelRow{"data/allrandom/", 8, u" 1.  無級"_s},
        LevelRow{"data/kanarandom/", 7.99, u" 0.  無級"_s}, LevelRow{"data/kanaallrandom/", 472, u" 59.  打神"_s},
        LevelRow{"data/alphabet2/", 279.99, u" 39.  拳王"_s}, LevelRow{"data/kigou/", 280, u" 40.  魔王"_s},
        LevelRow{"data/allkey/", 209.99, u" 34.  十段"_s}, LevelRow{"data/allkey/", 210, u" 35.  達人"_s},
        LevelRow{"data/place/", 300, u" 25.  初段"_s}, LevelRow{"data/kanatango/", 299.99, u" 24.  Ｘ級"_s},
        LevelRow{"data/alphabetsuuji/", 360, u" 30.  六段"_s}, LevelRow{"data/rightalphabet/", 12, u" 1.  無級"_s},
        LevelRow{"data/leftalphabet/", 600, u" 50.  冥神"_s}, LevelRow{"data/kanaplace/", 144, u" 12.  三級"_s},
        LevelRow{"data/unknown/", 24, u" 2.  無級"_s}),
    [](const testing::TestParamInfo<LevelRow>& info) {
        // "tango_at_11_99": the folder and the speed
        return (QString::fromLatin1(info.param.folder).section(u'/', 1, 1) + u"_at_"_s
            + QString::number(info.param.speed).replace(u'.', u'_'))
            .toStdString();
    });

TEST(LevelSpacing, EveryBuiltInFolder)
{
    // The spacing each built-in folder must have. The boundary rows above are worked from these
    // values.
    const std::pair<const char*, int> table[]
        = {{"data/english/", 15}, {"data/number/", 10}, {"data/tenkey/", 10}, {"data/alphabet/", 8},
            {"data/random/", 8}, {"data/allrandom/", 8}, {"data/kanarandom/", 8}, {"data/kanaallrandom/", 8},
            {"data/alphabet2/", 7}, {"data/kigou/", 7}, {"data/allkey/", 6}, {"data/tango/", 12},
            {"data/kanatango/", 12}, {"data/place/", 12}, {"data/kanaplace/", 12}, {"data/alphabetsuuji/", 12},
            {"data/rightalphabet/", 12}, {"data/leftalphabet/", 12}, {"data/jisaku/", 12}, {"data/kanajisaku/", 12}};
    for (const auto& [folder, spacing] : table)
        EXPECT_EQ(levelspacing(findmode(QString::fromLatin1(folder))), spacing) << folder;
}

TEST(CustomLevel, UsesThePlayersNamesAndSpacing)
{
    std::array<QString, levelCount> names;
    for (int j = 0; j < levelCount; ++j) names[j] = u"名%1"_s.arg(j);
    EXPECT_EQ(customlevel(95, 10, names), u"名9"_s);
    EXPECT_EQ(customlevel(89.99, 10, names), u"名8"_s);
    EXPECT_EQ(customlevel(90, 10, names), u"名9"_s);
    EXPECT_EQ(customlevel(0, 10, names), u"名0"_s);
    EXPECT_EQ(customlevel(1, 0, names), u"名59"_s);  // a hand-edited spacing of 0 passes every level
    // 9971 / 169 is just over 59, so it reaches the last name. 9970.99 / 169 is about 58.99, so it
    // falls to name 58.
    EXPECT_EQ(customlevel(9971, 169, names), u"名59"_s);
    EXPECT_EQ(customlevel(9970.99, 169, names), u"名58"_s);
}

}  // namespace
}  // namespace n7v
