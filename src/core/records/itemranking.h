#pragma once
// The per-item rankings of a mode: three lists sorted apart, fastest first:
// the mean seconds per keystroke of each game, its best and its worst
// 20-keystroke stretch. Row k of the table holds the k-th value of each list,
// not one game. Equal values keep the order of the mode's ranking.
#include "core/game/records.h"
#include "core/records/scorepages.h"

#include <QList>
#include <QString>

#include <array>

namespace n7v {

inline constexpr int itemRankingRowsPerPage = 20;

// One row of the table: the row number, then each item in both units.
struct ItemRankingRow {
    QString rank;
    QString funkanhithrank, hitkanbyouhrank;  // mean
    QString funkanhittoprank, hitkanbyoutoprank;  // best stretch
    QString funkanhitbottomrank, hitkanbyoubottomrank;  // worst stretch
};

class ItemRanking {
public:
    // `rows` are the ranking rows as read (rank 1 first).
    explicit ItemRanking(const QList<SeisekiRow>& rows);
    // The lists of a mode folder's first `rowLimit` games, read from its ranking
    // files without holding their rows, and what its records say of themselves.
    static ItemRanking read(const QString& folder, int foldernumber, qint64 rowLimit);

    qint64 rows() const { return avg_.size(); }
    const QList<double>& averages() const { return avg_; }
    const QList<double>& tops() const { return top_; }
    const QList<double>& bottoms() const { return bottom_; }

    // The 20 rows of page `page`; rows past the last game show only their number.
    std::array<ItemRankingRow, itemRankingRowsPerPage> page(qint64 page) const;
    PageButtons buttons(qint64 page) const { return pagebuttons(page, rows(), itemRankingRowsPerPage); }

    // The status number does not vouch for the rows.
    bool fuseiflag() const { return fuseiflag_; }
    // Names the damaged record file; "" when none is.
    const QString& message() const { return message_; }

private:
    ItemRanking(QList<double> averages, QList<double> tops, QList<double> bottoms);

    QList<double> avg_;
    QList<double> top_;
    QList<double> bottom_;
    bool fuseiflag_ = false;
    QString message_;
};

}  // namespace n7v
