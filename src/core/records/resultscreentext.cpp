/*
 * Turns the result screen's records into its label texts. Totals and game figures become plain or
 * unit-suffixed strings, up to ten ranking rows go through rankingrowtext, and the marker's height
 * follows the game's rank.
 */
#include "core/records/resultscreentext.h"

#include "core/common/numbertext.h"
#include "core/common/value.h"
#include "core/records/timetext.h"

namespace n7v {

namespace {

constexpr double firstRowMarkerTop = 4860;
constexpr double rowHeight = 240;

}  // namespace

ResultScreenText resultscreentext(const ResultRecords& records)
{
    const Keiken& totals = records.totals;
    const ResultGame& game = records.game;
    ResultScreenText t;
    t.keikensec = timetext(totals.keikensec);
    t.keikenros = timetext(totals.keikenros);
    t.keikenhit = Str(totals.keikenhit) + QStringLiteral(u"打");
    t.esckaisuu = Str(totals.esckaisuu) + QStringLiteral(u"回");
    t.rank = Str(game.rank) + QStringLiteral(u"位/") + Str(totals.keikenkaisuu) + QStringLiteral(u"回中");
    t.segettime = plaintext(game.segettime);
    // Keystrokes per minute cut, not rounded, to two decimals.
    t.funkanhit = game.segettime > 0 ? plaintext(cutdecimals(game.score / game.segettime * 60, 2)) : QString();
    t.level = game.level;
    t.miss = plaintext(game.miss);
    t.hiraganahit = plaintext(game.hiraganahit);
    t.hit = plaintext(game.score);
    t.seigoritu = game.seigoritu;
    // Bounded by both the rows read and the table size; slots past the saved games keep their
    // empty default texts.
    for (int r = 0; r < records.rows.size() && r < resultRankRows; ++r) t.rows[r] = rankingrowtext(records.rows[r]);
    // Rank 3 gives 4860 + 240 × 2 = 5340 twips; a rank of 0 or past ten leaves markerTop unset.
    if (game.rank >= 1 && game.rank <= resultRankRows) t.markerTop = firstRowMarkerTop + rowHeight * (game.rank - 1);
    return t;
}

QString damagedfilesmessage(const QStringList& files)
{
    if (files.isEmpty()) return QString();
    // The names are joined with the ideographic comma, in the order they were appended.
    return QStringLiteral(u"記録ファイルが見つからないか、途中で切れています：") + files.join(QStringLiteral(u"、"));
}

}  // namespace n7v
