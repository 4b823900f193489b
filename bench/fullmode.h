#pragma once
// A mode folder holding 99,999 ranked games with their history and per-rank
// copies, for the benchmarks of the windows and the record set that open such a
// mode: a working copy of the cached tree of scalesets.h, as the current directory.
#include "core/platform/clock.h"
#include "scalesets.h"

#include <QDir>
#include <QTemporaryDir>

namespace n7v::benchdata {

constexpr qint64 rankedGames = 99999;

struct FullMode {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    QString folder = benchsets::tangofolder;

    explicit FullMode(qint64 games = rankedGames)
    {
        cachelocaltimezone();
        benchsets::workingcopy(benchsets::cachedtree(games), dir.path());
        QDir::setCurrent(dir.path());
    }
    ~FullMode() { QDir::setCurrent(previous); }
};

}  // namespace n7v::benchdata
