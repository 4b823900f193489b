#include "core/records/itemranking.h"

#include "core/game/recordset.h"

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

// The mean seconds per keystroke of a game; not a number for a game of none.
double meanseconds(double segettime, qint64 score) { return score != 0 ? segettime / score : std::nan(""); }

// Puts the value of row `index` into its place: each file hands its rows in order,
// and again from the first when it is read a second time.
template <typename T> void putat(QList<T>& list, qint64 index, T value)
{
    if (index < list.size())
        list[index] = value;
    else
        list.append(value);
}

template <typename Item> QList<double> eachof(const QList<SeisekiRow>& rows, Item item)
{
    QList<double> items;
    items.reserve(rows.size());
    for (const SeisekiRow& row : rows) items.append(item(row));
    return items;
}

}  // namespace

ItemRanking::ItemRanking(const QList<SeisekiRow>& rows)
    : ItemRanking(eachof(rows, [](const SeisekiRow& r) { return meanseconds(r.segettime, r.score); }),
        eachof(rows, [](const SeisekiRow& r) { return r.hitkanbyoutop; }),
        eachof(rows, [](const SeisekiRow& r) { return r.hitkanbyoubottom; }))
{
}

ItemRanking::ItemRanking(QList<double> averages, QList<double> tops, QList<double> bottoms)
    : avg_(std::move(averages))
    , top_(std::move(tops))
    , bottom_(std::move(bottoms))
{
    sortfastestfirst(avg_);
    sortfastestfirst(top_);
    sortfastestfirst(bottom_);
}

ItemRanking ItemRanking::read(const QString& folder, int foldernumber, qint64 rowLimit)
{
    QList<double> seconds, tops, bottoms;
    QList<qint64> scores;
    const RecordSet set
        = readrecordset(folder, foldernumber, rowLimit, [&](RankingFile file, qint64 index, const SeisekiRow& row) {
              switch (file) {
              case RankingFile::segettime: return putat(seconds, index, row.segettime);
              case RankingFile::score: return putat(scores, index, row.score);
              case RankingFile::hitkanbyoutop: return putat(tops, index, row.hitkanbyoutop);
              case RankingFile::hitkanbyoubottom: return putat(bottoms, index, row.hitkanbyoubottom);
              default: return;
              }
          });
    QList<double> averages(std::min(seconds.size(), scores.size()));
    for (qsizetype i = 0; i < averages.size(); ++i) averages[i] = meanseconds(seconds.at(i), scores.at(i));
    seconds = {};
    scores = {};
    ItemRanking ranking(std::move(averages), std::move(tops), std::move(bottoms));
    ranking.fuseiflag_ = set.fuseiflag;
    ranking.message_ = set.message;
    return ranking;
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
