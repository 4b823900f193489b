// A whole game through the core: the round's text goes to the typing engine, the
// keys are typed one by one, and the figures the engine hands over are saved.
#include "core/game/playedgame.h"
#include "core/romaji/typingtestsupport.h"
#include "gamefixture.h"

namespace n7v::testing_game {
namespace {

using PlayedGame = GameFixture;

TEST_F(PlayedGame, FiguresOfAGameTypedKeyByKeyAreSaved)
{
    FixedRandom random({0.5});
    startround(state_, random);
    EngineSettings settings;
    settings.row = state_.row;
    TypingGame game(settings, clock_);
    game.resetgame();
    game.startgame(gametextof(state_.text), state_.clearmojisuu);
    markstart(state_, game.statistics().starttime(), game.clockstart());

    KeyOutcome outcome;
    for (int i = 0; i < 5000 && game.inplay(); ++i) {
        clock_.advance(200);
        if (i == 10) game.keydown('Q', 0);  // one miss
        const std::optional<n7v::testing::Stroke> stroke = n7v::testing::strokeof(game.nextkey(), false);
        ASSERT_TRUE(stroke);
        outcome = game.keydown(stroke->keycode, stroke->mask);
    }
    ASSERT_TRUE(outcome.finished);

    const GameFigures figures = figuresof(game, state_.text);
    EXPECT_EQ(figures.miss, 1);
    EXPECT_EQ(figures.seimituhitkanbyou.size(), figures.hits + 1);
    EXPECT_EQ(figures.kanapos - 1, state_.clearmojisuu);
    const FinishResult result = finishgame(state_, figures);
    ASSERT_EQ(result.outcome, FinishResult::saved) << result.message.toStdString();
    EXPECT_EQ(state_.records.keiken.keikenkaisuu, 1);
    EXPECT_EQ(state_.records.keiken.keikenhit, figures.hits);
    EXPECT_EQ(state_.hiraganahit, state_.clearmojisuu);
}

}  // namespace
}  // namespace n7v::testing_game
