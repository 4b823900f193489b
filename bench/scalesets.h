#pragma once
// Data trees whose mode "data/tango/" holds many saved games, for the benchmarks
// that open windows on large record sets or change them.
//
//   const QString cached = benchsets::cachedtree(100000);   // made once, then reused
//   benchsets::workingcopy(cached, dir.path());            // a copy a benchmark may change
//
// A tree is written straight with the record set's own writers (no game is
// played), once per count, into the system's temporary folder, where later runs
// find it again. Rank r took 40 + 30 r / games seconds for 300 kana, so the
// ranking is in order; every game has its history row and its per-rank copies.
#include <QString>

namespace n7v::benchsets {

inline constexpr int tangofoldernumber = 104;
inline const QString tangofolder = QStringLiteral("data/tango/");

// The path of a whole data tree (settings, every mode) with `games` games in data/tango/.
QString cachedtree(qint64 games);

// Writes `games` saved games with their per-rank copies into the mode folder
// `folder` (of the data tree in the current folder), ranked as in the cached trees
// and each `slowerby` seconds slower.
void writegames(const QString& folder, qint64 games, double slowerby = 0);

// Copies the tree into `to`: the per-rank copies as hard links (a save renames
// them and a deletion unlinks them, so the cached tree keeps its own), every
// other file as a file of its own.
void workingcopy(const QString& from, const QString& to);

}  // namespace n7v::benchsets
