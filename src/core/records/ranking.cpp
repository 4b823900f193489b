#include "core/records/ranking.h"

#include "core/common/numbertext.h"
#include "core/records/timetext.h"

namespace n7v {

RankingTotalsText rankingTotalsText(const Keiken& keiken)
{
    return {Str(keiken.keikenkaisuu) + QStringLiteral(u"回"), Str(keiken.keikenhit) + QStringLiteral(u"打"),
        Str(keiken.esckaisuu) + QStringLiteral(u"回"), timeText(keiken.keikensec), timeText(keiken.keikenros)};
}

QString rankTooltip(qint64 rank) { return Str(rank) + QStringLiteral(u"位の秒間打鍵速度グラフを表示"); }

Ranking Ranking::read(const QString& folder, int foldernumber)
{
    Ranking ranking;
    ranking.set_ = readrecordset(folder, foldernumber, rankingRowLimit);
    return ranking;
}

const SeisekiRow* Ranking::row(qint64 rank) const
{
    return rank >= 1 && rank <= rankrows() ? &set_.records.rows[rank - 1] : nullptr;
}

std::optional<RankingRowText> Ranking::rowText(qint64 rank, SpeedUnit unit) const
{
    const SeisekiRow* game = row(rank);
    if (!game) return std::nullopt;
    return rankingRowText(*game, unit);
}

std::optional<SpeedCells> Ranking::speedCellsOf(qint64 rank, SpeedUnit unit) const
{
    const SeisekiRow* game = row(rank);
    if (!game) return std::nullopt;
    return speedCells(*game, unit);
}

bool Ranking::hasNextPage(qint64 page) const
{
    return pagebuttons(page, rankrows(), rankingPageRows, lastRankingPage).next;
}

}  // namespace n7v
