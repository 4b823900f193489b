/*
 * Builds the ranking window's texts from one record set read up to the ranking row limit. row()
 * bounds a rank to the rows read, and rowtext and speedcellsof give none wherever row() gives
 * null.
 */
#include "core/records/ranking.h"

#include "core/common/numbertext.h"
#include "core/records/timetext.h"

namespace n7v {

RankingTotalsText rankingtotalstext(const Keiken& keiken)
{
    return {Str(keiken.keikenkaisuu) + QStringLiteral(u"回"), Str(keiken.keikenhit) + QStringLiteral(u"打"),
        Str(keiken.esckaisuu) + QStringLiteral(u"回"), timetext(keiken.keikensec), timetext(keiken.keikenros)};
}

QString ranktooltip(qint64 rank) { return Str(rank) + QStringLiteral(u"位の秒間打鍵速度グラフを表示"); }

Ranking Ranking::read(const QString& folder, int foldernumber)
{
    Ranking ranking;
    ranking.set_ = readrecordset(folder, foldernumber, rankingRowLimit);
    return ranking;
}

const SeisekiRow* Ranking::row(qint64 rank) const
{
    // Ranks are 1-based: rank 0 or rankrows() + 1 gives null, and rank 1 gives rows[0].
    return rank >= 1 && rank <= rankrows() ? &set_.records.rows[rank - 1] : nullptr;
}

std::optional<RankingRowText> Ranking::rowtext(qint64 rank, SpeedUnit unit) const
{
    const SeisekiRow* game = row(rank);
    if (!game) return std::nullopt;
    return rankingrowtext(*game, unit);
}

std::optional<SpeedCells> Ranking::speedcellsof(qint64 rank, SpeedUnit unit) const
{
    const SeisekiRow* game = row(rank);
    if (!game) return std::nullopt;
    return speedcells(*game, unit);
}

bool Ranking::hasnextpage(qint64 page) const
{
    // With 40 rows, page 1 has next (1 < 40 / 20 = 2) and page 2 shows ranks 41 to 60 empty;
    // lastRankingPage removes the button on page 5000.
    return pagebuttons(page, rankrows(), rankingPageRows, lastRankingPage).next;
}

}  // namespace n7v
