#include "core/records/itemranking.h"

#include <algorithm>
#include <cmath>

namespace n7v {

namespace {

// Ascending and stable; a value that is not a number (a game of no keystrokes in
// an edited file) goes after every number instead of breaking the order.
void sortfastestfirst(QList<double>& list)
{
    std::stable_sort(list.begin(), list.end(), [](double a, double b) {
        if (std::isnan(a)) return false;
        return std::isnan(b) || a < b;
    });
}

}  // namespace

ItemRanking::ItemRanking(const QList<SeisekiRow>& rows)
{
    avg_.reserve(rows.size());
    top_.reserve(rows.size());
    bottom_.reserve(rows.size());
    for (const SeisekiRow& row : rows) {
        avg_.append(row.score != 0 ? row.segettime / row.score : std::nan(""));
        top_.append(row.hitkanbyoutop);
        bottom_.append(row.hitkanbyoubottom);
    }
    sortfastestfirst(avg_);
    sortfastestfirst(top_);
    sortfastestfirst(bottom_);
}

std::array<ItemRankingRow, itemRankingRowsPerPage> ItemRanking::page(qint64 page) const
{
    std::array<ItemRankingRow, itemRankingRowsPerPage> shown;
    for (int k = 1; k <= itemRankingRowsPerPage; ++k) {
        const qint64 x = pagerow(page, itemRankingRowsPerPage, k);
        ItemRankingRow& row = shown[k - 1];
        row.rank = QString::number(x);
        if (x > rows()) continue;
        const qsizetype i = x - 1;
        row.hitkanbyouhrank = secondstext(avg_.at(i));
        row.funkanhithrank = perminutetext(avg_.at(i));
        row.hitkanbyoutoprank = secondstext(top_.at(i));
        row.funkanhittoprank = perminutetext(top_.at(i));
        row.hitkanbyoubottomrank = secondstext(bottom_.at(i));
        row.funkanhitbottomrank = perminutetext(bottom_.at(i));
    }
    return shown;
}

}  // namespace n7v
