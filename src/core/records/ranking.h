#pragma once
// The ranking of a mode as its windows show it: the totals, the rows of every
// saved game fastest first (at most 99,999 of them), pages of 20 ranks, and
// whether the status number vouches for the rows.
//
//   const Ranking ranking = Ranking::read(m.folder, m.foldernumber().toInt());   // m: a mode of the table
//   if (ranking.fuseiflag()) ...                // edited records: show "不正"
//   auto text = ranking.rowtext(21, SpeedUnit::KeysPerMinute);   // none past the last game
//   bool more = ranking.hasnextpage(page);
#include "core/game/recordset.h"
#include "core/records/rankingrow.h"

#include <QString>

#include <optional>

namespace n7v {

inline constexpr qint64 rankingRowLimit = 99999;  // rows read; a 100,000th game is never shown
inline constexpr int rankingPageRows = 20;
inline constexpr qint64 lastRankingPage = 5000;

struct RankingTotalsText {
    QString keikenkaisuu;  // " 12回"
    QString keikenhit;  // " 3400打"
    QString esckaisuu;  // " 2回"
    QString keikensec;  // " 1時間02分05秒"
    QString keikenros;
};
RankingTotalsText rankingtotalstext(const Keiken& keiken);

// The tooltip of a rank cell: " 21位の秒間打鍵速度グラフを表示".
QString ranktooltip(qint64 rank);
// The first rank of a page (page 0 holds ranks 1 to 20).
inline qint64 firstrankofpage(qint64 page) { return page * rankingPageRows + 1; }

class Ranking {
public:
    static Ranking read(const QString& folder, int foldernumber);

    const Keiken& keiken() const { return set_.records.keiken; }
    // Ranks that hold a game: the stored count, at most rankingRowLimit and no
    // more than the ranking files hold.
    qint64 rankrows() const { return set_.records.rows.size(); }
    const SeisekiRow* row(qint64 rank) const;
    std::optional<RankingRowText> rowtext(qint64 rank, SpeedUnit unit) const;
    std::optional<SpeedCells> speedcellsof(qint64 rank, SpeedUnit unit) const;

    bool fuseiflag() const { return set_.fuseiflag; }
    // A file was missing, short or held text where numbers belong; the rows read are kept.
    bool damaged() const { return set_.damaged; }
    QString message() const { return set_.message; }

    // A page past the last one with games may still be reached: when the games
    // fill whole pages, the page after them shows rank numbers only.
    bool hasnextpage(qint64 page) const;
    static bool haspreviouspage(qint64 page) { return page != 0; }

private:
    RecordSet set_;
};

}  // namespace n7v
