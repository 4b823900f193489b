#include "core/game/level.h"

#include <array>
#include <utility>

namespace n7v {

namespace {

constexpr int defaultSpacing = 12;

const std::array<std::pair<const char*, int>, 11> spacingByFolder = {{
    {"data/english/", 15},
    {"data/number/", 10},
    {"data/tenkey/", 10},
    {"data/alphabet/", 8},
    {"data/random/", 8},
    {"data/allrandom/", 8},
    {"data/kanarandom/", 8},
    {"data/kanaallrandom/", 8},
    {"data/alphabet2/", 7},
    {"data/kigou/", 7},
    {"data/allkey/", 6},
}};

// Highest j in 0 .. 59 with speed >= j * spacing; every j is tried.
int highestLevel(double kanaPerMinute, double spacing)
{
    int reached = 0;
    for (int j = 0; j < levelCount; ++j)
        if (kanaPerMinute >= j * spacing) reached = j;
    return reached;
}

}  // namespace

int levelspacing(const QString& folder)
{
    for (const auto& [name, spacing] : spacingByFolder)
        if (folder == QLatin1String(name)) return spacing;
    return defaultSpacing;
}

QString chooselevel(const QString& folder, double kanaPerMinute)
{
    const int j = highestLevel(kanaPerMinute, levelspacing(folder));
    return QStringLiteral(" %1.  ").arg(j) + builtinLevelName(j);
}

QString customlevel(double kanaPerMinute, double levelkankaku, const std::array<QString, levelCount>& jisakulevel)
{
    return jisakulevel.at(highestLevel(kanaPerMinute, levelkankaku));
}

}  // namespace n7v
