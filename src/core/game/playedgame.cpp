/*
 * Moves data between the game state and the typing engine. gametextof hands the engine a round's
 * kana, display text and segment lengths, and figuresof copies a finished game's statistics and
 * engine positions into GameFigures.
 */
#include "core/game/playedgame.h"

namespace n7v {

GameText gametextof(const QuestionText& text)
{
    return GameText{text.kanastream, text.displaystream, segmentlengthsof(text.segmentstream)};
}

GameFigures figuresof(const TypingGame& game, const QuestionText& text)
{
    const HitStatistics& stats = game.statistics();
    GameFigures figures;
    figures.hits = stats.hits();
    figures.miss = stats.miss();
    figures.shifthits = stats.shifthits();
    // The intervals are copied into a list of doubles, the form GameFigures holds.
    figures.seimituhitkanbyou = QList<double>(stats.seimituhitkanbyou().begin(), stats.seimituhitkanbyou().end());
    figures.segettime = game.segettime();
    figures.romaline = game.romaline();
    figures.romaoffset = game.romaoffset();
    figures.kanacopy = game.engine().kanacopy();
    figures.kanapos = game.kanapos();
    figures.displaystream = text.displaystream;
    figures.segmentpos = game.segmentpos();
    return figures;
}

}  // namespace n7v
