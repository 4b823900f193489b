/*
 * Checks setupmode, which fills a GameState for a mode folder with its clear count and its word
 * lists. For built-in folders, each prepared list is then joined by buildquestiontext into the
 * kana stream and segment ends the engine types from. The custom words folder reads words.txt as
 * pairs of a display line and a reading line. The fixture rewrites that file before each setup,
 * and these tests check its refusals and messages.
 */
#include "gamefixture.h"

#include "core/game/customwords.h"

namespace n7v::testing_game {
namespace {

// Expected results for a folder: the clear count and the word count setupmode must give it.
struct SetupRow {
    const char* folder;
    int clearmojisuu;
    int tangocount;
};

class ModeSetup : public ::testing::TestWithParam<SetupRow> { };

TEST_P(ModeSetup, SetsClearCountAndPreparesTheList)
{
    const SetupRow row = GetParam();
    GameState state;
    state.folder = QString::fromLatin1(row.folder);
    state.row = findmode(state.folder);
    // Kana input goes in for every folder, and allkey alone must come out switched to roma.
    state.nyuuryoku = InputMethod::kana;
    ASSERT_TRUE(setupmode(state).ok);
    EXPECT_EQ(state.clearmojisuu, row.clearmojisuu);
    EXPECT_EQ(state.words.tangocount, row.tangocount);
    EXPECT_EQ(state.words.kanalist.size(), state.words.tangolist.size());
    EXPECT_FALSE(state.words.segmentlist.at(0).isEmpty());
    EXPECT_EQ(state.nyuuryoku, state.folder == u"data/allkey/"_s ? InputMethod::roma : InputMethod::kana);

    // Every game joins the prepared list into streams the engine can type from.
    FixedRandom random({0.25, 0.75});
    const KeyLine keyline = buildquestiontext(state, random);
    EXPECT_EQ(keyline, state.folder.startsWith(u"data/kana"_s) ? KeyLine::kana : KeyLine::romaji);
    // A stream shorter than the clear count could never be finished.
    EXPECT_GE(state.text.kanastream.size(), row.clearmojisuu);
    // Segment ends reach the end of the stream, however many segments it has.
    EXPECT_GE(state.text.segmentends.size(), 2001);
    // The last segment end must land exactly on the stream's length.
    EXPECT_EQ(state.text.segmentends.last(), state.text.kanastream.size());
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltInMode, ModeSetup,
    ::testing::Values(SetupRow{"data/kigou/", 200, 2015}, SetupRow{"data/allkey/", 200, 2024},
        SetupRow{"data/alphabetsuuji/", 200, 2016}, SetupRow{"data/number/", 200, 2000},
        SetupRow{"data/tenkey/", 200, 2000}, SetupRow{"data/kanaplace/", 300, 3149}, SetupRow{"data/place/", 300, 3149},
        SetupRow{"data/kanaallrandom/", 200, 2025}, SetupRow{"data/kanarandom/", 200, 2059},
        SetupRow{"data/kanatango/", 300, 1295}, SetupRow{"data/tango/", 300, 1295}, SetupRow{"data/random/", 200, 2016},
        SetupRow{"data/allrandom/", 200, 2057}, SetupRow{"data/english/", 400, 4954},
        SetupRow{"data/alphabet2/", 200, 2028}, SetupRow{"data/alphabet/", 200, 2002},
        SetupRow{"data/rightalphabet/", 200, 2002}, SetupRow{"data/leftalphabet/", 200, 2010}),
    [](const auto& info) { return QString::fromLatin1(info.param.folder).section(u'/', 1, 1).toStdString(); });

TEST(ModeSetupUnknown, AFolderOfNoModeMakesNoGame)
{
    // An unmatched folder must fail before it fills anything, leaving both counts at 0.
    GameState state;
    state.folder = u"data/nothing/"_s;
    state.row = findmode(state.folder);
    EXPECT_FALSE(setupmode(state).ok);
    EXPECT_EQ(state.words.tangocount, 0);
    EXPECT_EQ(state.clearmojisuu, 0);
}

class CustomWords : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // A fresh state each time, so nothing from an earlier test's setup carries over.
        state_ = GameState{};
        state_.folder = u"data/jisaku/"_s;
        state_.row = findmode(state_.folder);
        state_.jisaku.jisakuword = u"words.txt"_s;
        // Given as text: a count written as "300" in the settings is accepted, as the clear count
        // test shows.
        state_.jisaku.jisakumojisuu = value(u"6"_s);
        // A random setting of 0 keeps file order, and a space setting of 0 puts no separator
        // between words.
        state_.jisaku.jisakurandom = 0;
        state_.jisaku.jisakuspace = 0;
    }
    SetupResult setupwith(const QString& text)
    {
        // Every call rewrites words.txt and sets up again, so each case reads its own file.
        writetext(u"words.txt"_s, text);
        return setupmode(state_);
    }
};

TEST_F(CustomWords, ReadsPairsInFileOrderUntilTheEmptyLine)
{
    // Three pairs come before the empty line, so 漢字 and かんじ after it are never read. Each list
    // entry is the reading followed by the display.
    ASSERT_TRUE(setupwith(u"日本\r\nに/ほん\r\nねこ\r\nねこ\r\nすし\r\n-\r\n\r\n漢字\r\nかんじ\r\n"_s).ok);
    EXPECT_EQ(state_.clearmojisuu, 6);
    EXPECT_EQ(state_.words.tangocount, 2001);  // 3 words repeated 667 times
    EXPECT_EQ(state_.words.tangolist.mid(0, 4),
        (QStringList{u"に・ほん　日本"_s, u"ね・こ　ねこ"_s, u"す・し　すし"_s, u"に・ほん　日本"_s}));
    FixedRandom random({0.9});
    buildquestiontext(state_, random);
    EXPECT_TRUE(state_.text.kanastream.startsWith(u"にほんねこすしにほん"_s));  // no shuffle, no separator
}

TEST_F(CustomWords, ReadingForms)
{
    EXPECT_EQ(jisakureading(u"日本"_s, u"に/ほん"_s), u"に・ほん"_s);
    // A reading as long as its display is split one kana per character. にほ for 日本 becomes に・ほ,
    // while かんじ for 漢字 stays whole.
    EXPECT_EQ(jisakureading(u"日本"_s, u"にほ"_s), u"に・ほ"_s);
    EXPECT_EQ(jisakureading(u"すし"_s, u"-"_s), u"す・し"_s);
    EXPECT_EQ(jisakureading(u"漢字"_s, u"かんじ"_s), u"かんじ"_s);
    // A one-character word with "-" has nothing to split.
    EXPECT_EQ(jisakureading(u"字"_s, u"-"_s), u"字"_s);
    EXPECT_EQ(jisakureading(u"ab"_s, u"a/b"_s), u"a・b"_s);
    EXPECT_EQ(jisakureading(u"字"_s, QString()), QString());
}

TEST_F(CustomWords, FilesThatCannotMakeAGameGiveAMessage)
{
    const std::pair<const char*, QString> cases[] = {
        {"empty file", QString()},
        {"first line empty", u"\r\n日本\r\nにほん\r\n"_s},
        {"display line without reading", u"日本\r\nに/ほん\r\nねこ\r\n"_s},
    };
    // Each refusal must name the file and leave no words behind.
    for (const auto& [name, text] : cases) {
        const SetupResult result = setupwith(text);
        EXPECT_FALSE(result.ok) << name;
        EXPECT_TRUE(result.message.contains(u"words.txt"_s)) << name;
        EXPECT_EQ(state_.words.tangocount, 0) << name;
    }
    state_.jisaku.jisakuword = u"missing.txt"_s;
    EXPECT_FALSE(setupmode(state_).ok);
}

TEST_F(CustomWords, AtMost5000Words)
{
    QString text;
    // Exactly 5000 pairs, closed by the empty line, are accepted. One pair more is refused, with
    // the limit in the message.
    for (int i = 0; i < 5000; ++i) text += u"あ\r\n-\r\n"_s;
    EXPECT_TRUE(setupwith(text + u"\r\n"_s).ok);
    EXPECT_EQ(state_.words.tangocount, 5000);
    const SetupResult tooMany = setupwith(text + u"い\r\n-\r\n\r\n"_s);
    EXPECT_FALSE(tooMany.ok);
    EXPECT_TRUE(tooMany.message.contains(u"5000"_s));
}

TEST_F(CustomWords, ClearCountMustBeAWholeNumberFrom1To32767)
{
    const QString words = u"あいうえおかきくけこさしすせそたちつてと\r\n-\r\n\r\n"_s;  // 2000 x 20 kana
    const std::pair<value, bool> counts[]
        = {{value(u"300"_s), true}, {value(300), true}, {value(1), true}, {value(32767), true}, {value(0), false},
            {value(32768), false}, {value(1.5), false}, {value(u"abc"_s), false}, {value(), false}, {value(-3), false}};
    // 32767 fits within 2000 × 20 = 40000 kana, so 32768 is refused by the range and not by the
    // words.
    for (const auto& [count, ok] : counts) {
        state_.jisaku.jisakumojisuu = count;
        const SetupResult result = setupwith(words);
        EXPECT_EQ(result.ok, ok) << count.totext().toStdString();
        if (!ok) {
            EXPECT_FALSE(result.message.isEmpty());
        }
    }
}

TEST_F(CustomWords, ClearCountBeyondWhatTheWordsHoldMakesNoGame)
{
    // With separators a game joins 2000 words of 2 kana and a separator: 6000 kana.
    state_.jisaku.jisakuspace = 1;
    state_.jisaku.jisakumojisuu = value(6000);
    // 6000 is exactly what the 2000 joined words of 3 kana hold, and one more is refused.
    EXPECT_TRUE(setupwith(u"あい\r\n-\r\n\r\n"_s).ok);
    state_.jisaku.jisakumojisuu = value(6001);
    EXPECT_FALSE(setupwith(u"あい\r\n-\r\n\r\n"_s).ok);
}

TEST_F(CustomWords, CustomLevelUsesThePlayersNames)
{
    state_.jisaku.levelkankaku = value(u"10"_s);
    ASSERT_TRUE(setupwith(u"あい\r\n-\r\n\r\n"_s).ok);
    // Records are reset first, so the game saves into an empty set and its level is taken from
    // this game alone.
    ASSERT_TRUE(resetrecordset(u"data/jisaku/"_s));
    state_.foldernumber = 115;
    loadrecords(state_);
    state_.clearmojisuu = 95;  // 95 kana in 60 s
    Play p;
    p.milliseconds = 60000;
    ASSERT_EQ(play(p).outcome, FinishResult::saved);
    // 95 kana in a minute over a spacing of 10 gives 9.5, so the level is the player's tenth name,
    // index 9.
    EXPECT_EQ(state_.level, state_.jisaku.jisakulevel.at(9));
}

}  // namespace
}  // namespace n7v::testing_game
