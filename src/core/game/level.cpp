#include "core/game/level.h"

#include "core/common/modetable.h"

namespace n7v {

namespace {

// The ladder of a game without a mode row: the Japanese words'.
constexpr int defaultSpacing = 12;

// Highest j in 0 .. 59 with speed >= j * spacing; every j is tried.
int highestlevel(double kanaPerMinute, double spacing)
{
    int reached = 0;
    for (int j = 0; j < levelCount; ++j)
        if (kanaPerMinute >= j * spacing) reached = j;
    return reached;
}

}  // namespace

int levelspacing(const mode* row) { return row ? row->levelspacing : defaultSpacing; }

QString chooselevel(const mode* row, double kanaPerMinute)
{
    const int j = highestlevel(kanaPerMinute, levelspacing(row));
    return QStringLiteral(" %1.  ").arg(j) + builtinlevelname(j);
}

QString customlevel(double kanaPerMinute, double levelkankaku, const std::array<QString, levelCount>& jisakulevel)
{
    return jisakulevel.at(highestlevel(kanaPerMinute, levelkankaku));
}

}  // namespace n7v
