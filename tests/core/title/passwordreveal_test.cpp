#include "core/common/datadir_fixture.h"
#include "core/title/passwordreveal.h"
#include "shared/passwordgoals.h"
#include "shared/savedgames.h"

#include <QFile>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;
using fixtures::savegames;
using fixtures::savespeed;

// Folders each holding one best game of the given kana per minute (60-second games).
QList<VisitedFolder> speeds(const QList<std::pair<QString, qint64>>& best)
{
    QList<VisitedFolder> folders;
    for (const auto& [folder, kana] : best) folders.append({folder, BestGame{kana, 60}, false});
    return folders;
}

QList<int> shownrows(const PasswordReveal& reveal)
{
    QList<int> rows;
    for (int k = 1; k <= passwordCount; ++k)
        if (reveal.shown[k]) rows.append(k);
    return rows;
}

using fixtures::RowGoals;

class RowThresholds : public ::testing::TestWithParam<RowGoals> { };

// A row shows at exactly its thresholds; one kana per minute less on any one goal hides it.
TEST_P(RowThresholds, ShowAtExactlyTheThresholdAndNotJustBelowOnAnyGoal)
{
    const RowGoals& goals = GetParam();
    EXPECT_TRUE(revealpasswords(speeds(goals.atThreshold)).shown[goals.row]);
    for (qsizetype g = 0; g < goals.atThreshold.size(); ++g) {
        auto below = goals.atThreshold;
        below[g].second -= 1;
        EXPECT_FALSE(revealpasswords(speeds(below)).shown[goals.row]) << below[g].first.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(PasswordReveal, RowThresholds, ::testing::ValuesIn(fixtures::passwordrowgoals()),
    [](const ::testing::TestParamInfo<RowGoals>& info) { return fixtures::rowgoalsname(info.param); });

TEST(PasswordReveal, NoGamesShowNothing)
{
    const PasswordReveal reveal = revealpasswords({});
    EXPECT_TRUE(shownrows(reveal).isEmpty());
    EXPECT_FALSE(reveal.endingopen());
    EXPECT_FALSE(reveal.demonamed());
    EXPECT_FALSE(reveal.fuseiflag);
}

TEST(PasswordReveal, SpeedsOfTwoFoldersAreNeverAdded)
{
    EXPECT_EQ(shownrows(revealpasswords(speeds({{u"data/kanatango/"_s, 300}}))), QList<int>({1, 8}));
    EXPECT_TRUE(shownrows(revealpasswords(speeds({{u"data/tango/"_s, 100}, {u"data/kanatango/"_s, 100}}))).isEmpty());
}

TEST(PasswordReveal, Row12AsksForAlphabet650ThoughItsLabelSays600)
{
    auto best = QList<std::pair<QString, qint64>>{
        {u"data/tango/"_s, 900}, {u"data/place/"_s, 700}, {u"data/english/"_s, 900}, {u"data/alphabet/"_s, 620}};
    EXPECT_FALSE(revealpasswords(speeds(best)).shown[12]);
    best.last().second = 650;
    EXPECT_TRUE(revealpasswords(speeds(best)).shown[12]);
}

TEST(PasswordReveal, Row11NamesTheDemonstrationWithoutRow12)
{
    const PasswordReveal reveal = revealpasswords(speeds({{u"data/tango/"_s, 450}, {u"data/random/"_s, 300}}));
    EXPECT_TRUE(reveal.demonamed());
    EXPECT_FALSE(reveal.shown[12]);
    EXPECT_FALSE(reveal.endingopen());
}

TEST(PasswordReveal, EndingOpensWithRow7)
{
    EXPECT_TRUE(
        revealpasswords(speeds({{u"data/tango/"_s, 250}, {u"data/random/"_s, 150}, {u"data/alphabet2/"_s, 120}}))
            .endingopen());
}

TEST(PasswordReveal, AnyFolderFailingItsCheckSetsTheFlag)
{
    QList<VisitedFolder> folders = speeds({{u"data/tango/"_s, 900}});
    folders.append({u"data/english/"_s, std::nullopt, true});
    const PasswordReveal reveal = revealpasswords(folders);
    EXPECT_TRUE(reveal.fuseiflag);
    EXPECT_TRUE(reveal.shown[8]);  // the conditions are still evaluated
}

// A speed that a division would bring out just below the threshold (250 kana in 60
// seconds gives 249.99999999999997) still meets it; a time of 0 or less meets nothing.
TEST(BestGameSpeed, ExactThresholdsMeetAndEmptyTimesNever)
{
    EXPECT_TRUE((BestGame{250, 60}.reaches(250)));
    EXPECT_TRUE((BestGame{125, 30}.reaches(250)));
    EXPECT_FALSE((BestGame{249, 60}.reaches(250)));
    EXPECT_TRUE((BestGame{150, 59.5}.reaches(150)));
    EXPECT_FALSE((BestGame{150, 0}.reaches(0)));
    EXPECT_FALSE((BestGame{150, -60}.reaches(-150)));
}

TEST(PasswordMatch, OnlyTheExactTextMatches)
{
    for (int k = 1; k <= passwordCount; ++k) EXPECT_EQ(matchingpassword(password(k)), k);
    EXPECT_EQ(matchingpassword(password(3) + u" "_s), 0);
    EXPECT_EQ(matchingpassword(u" "_s + password(3)), 0);
    EXPECT_EQ(matchingpassword(u"M3Rと遊ぼう"_s), 0);  // password 2 in half-width letters and digit
    EXPECT_EQ(matchingpassword(u"PASSLEVEL5"_s), 0);
    EXPECT_EQ(matchingpassword(QString()), 0);
    EXPECT_EQ(hiddenpageaddress(), u"★k4472/q8pmikankoyaba.html★"_s);
}

class FolderVisit : public testing::InTemporaryDirectory { };

TEST_F(FolderVisit, MissingFolderCountsAsNoGames)
{
    const VisitedFolder visited = visitfolder(u"data/tango/"_s);
    EXPECT_FALSE(visited.best);
    EXPECT_FALSE(visited.fusei);
}

TEST_F(FolderVisit, BestGameIsRankingRowOne)
{
    savegames(u"data/english/"_s, {{700, 60}, {300, 60}});
    const VisitedFolder visited = visitfolder(u"data/english/"_s);
    ASSERT_TRUE(visited.best);
    EXPECT_EQ(visited.best->hiraganahit, 700);
    EXPECT_FALSE(visited.fusei);
}

TEST_F(FolderVisit, AlteredStatusNumberIsTampering)
{
    savespeed(u"data/tango/"_s, 300);
    writebytes(u"data/tango/statusnumber.dat"_s, "\"123\"\r\n\"456\"\r\n");
    const VisitedFolder visited = visitfolder(u"data/tango/"_s);
    EXPECT_TRUE(visited.fusei);
    EXPECT_TRUE(visited.best);  // its conditions still count
}

// A status number file that cannot be read holds no number to compare: the set is
// damaged, not edited.
TEST_F(FolderVisit, AStatusNumberThatCannotBeReadIsNoTampering)
{
    savespeed(u"data/tango/"_s, 300);
    QFile::remove(u"data/tango/statusnumber.dat"_s);
    ASSERT_TRUE(QFile::link(u"nowhere.dat"_s, u"data/tango/statusnumber.dat"_s));
    const VisitedFolder visited = visitfolder(u"data/tango/"_s);
    EXPECT_FALSE(visited.fusei);
    EXPECT_FALSE(visited.best);
}

struct DamagedFile {
    const char* name;
    const char* file;
    QByteArray bytes;
    bool tampered;
};

class DamagedFolder : public FolderVisit, public ::testing::WithParamInterface<DamagedFile> { };

// Records that cannot be read give no speed (never a division by zero) and count as
// tampered when the check over what was read fails; a game count that is no number,
// or one of more digits than a count can have, is no count at all: nothing checks it.
TEST_P(DamagedFolder, HasNoSpeedAndCountsAsTamperedWhereTheCheckFails)
{
    savegames(u"data/tango/"_s, {{900, 60}, {800, 60}});
    writebytes(u"data/tango/"_s + QString::fromLatin1(GetParam().file), GetParam().bytes);
    const VisitedFolder visited = visitfolder(u"data/tango/"_s);
    EXPECT_FALSE(visited.best);
    EXPECT_EQ(visited.fusei, GetParam().tampered);
}

INSTANTIATE_TEST_SUITE_P(FolderVisit, DamagedFolder,
    ::testing::Values(DamagedFile{"RankingShorterThanGameCount", "allhiraganahit.dat", "900\r\n", true},
        DamagedFile{"TextForTheTime", "allsegettime.dat", "\"abc\"\r\n60\r\n", true},
        DamagedFile{"TextForATotal", "allkeiken.ini", "2\r\nx\r\n1\r\n1\r\n1\r\n", true},
        DamagedFile{"TextForTheGameCount", "allkeiken.ini", "x\r\n1\r\n1\r\n1\r\n1\r\n", false},
        DamagedFile{"HugeGameCount", "allkeiken.ini", "999999999999999\r\n1\r\n1\r\n1\r\n1\r\n", true},
        DamagedFile{
            "GameCountBeyondWhatACountHolds", "allkeiken.ini", "1000000000000000\r\n1\r\n1\r\n1\r\n1\r\n", false}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

struct ExactGoal {
    const char* name;
    int row;
    QList<std::pair<QString, fixtures::SavedGame>> games;  // the first lands exactly on its goal
};

void PrintTo(const ExactGoal& goal, std::ostream* os) { *os << goal.name; }

class ExactGoals : public FolderVisit, public ::testing::WithParamInterface<ExactGoal> { };

// Times of whole milliseconds that land exactly on a goal, as saved and read back:
// 399 kana in 68.4 s are 350 a minute, though 350 x 68.4 comes out above 399 x 60 in
// floating point. One kana fewer misses the goal.
TEST_P(ExactGoals, AreMetByATimeOfWholeMilliseconds)
{
    auto games = GetParam().games;
    for (const auto& [folder, game] : games) savegames(folder, {game});
    EXPECT_TRUE(readpasswordreveal().shown[GetParam().row]);
    games.first().second.hiraganahit -= 1;
    savegames(games.first().first, {games.first().second});
    EXPECT_FALSE(readpasswordreveal().shown[GetParam().row]);
}

INSTANTIATE_TEST_SUITE_P(FolderVisit, ExactGoals,
    ::testing::Values(ExactGoal{"Tango350", 9, {{u"data/tango/"_s, {399, 68.4}}}},
        ExactGoal{"English700", 10, {{u"data/english/"_s, {399, 34.2}}}},
        ExactGoal{"English850", 12,
            {{u"data/english/"_s, {969, 68.4}}, {u"data/kanatango/"_s, {650, 60}}, {u"data/place/"_s, {650, 60}},
                {u"data/alphabet/"_s, {650, 60}}}}),
    [](const ::testing::TestParamInfo<ExactGoal>& info) { return std::string(info.param.name); });

TEST_F(FolderVisit, ZeroTimeIsNoSpeedButNotTampered)
{
    savegames(u"data/tango/"_s, {{900, 0}});
    const VisitedFolder visited = visitfolder(u"data/tango/"_s);
    EXPECT_FALSE(visited.fusei);
    EXPECT_TRUE(shownrows(revealpasswords({visited})).isEmpty());
}

TEST_F(FolderVisit, ReadsEveryFolderOfTheTable)
{
    savespeed(u"data/kanaplace/"_s, 650);
    savespeed(u"data/kanatango/"_s, 650);
    savespeed(u"data/alphabet/"_s, 650);
    savespeed(u"data/english/"_s, 850);
    savespeed(u"data/kanarandom/"_s, 300);
    savespeed(u"data/alphabet2/"_s, 120);
    savespeed(u"data/tenkey/"_s, 150);
    savespeed(u"data/alphabetsuuji/"_s, 150);
    savespeed(u"data/kigou/"_s, 70);
    const PasswordReveal reveal = readpasswordreveal();
    EXPECT_EQ(shownrows(reveal), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FALSE(reveal.fuseiflag);
    EXPECT_EQ(passwordfolders().size(), 13);
}

}  // namespace
}  // namespace n7v
