#include "game/level.h"

#include <array>
#include <utility>

namespace n7v {

namespace {

// Level 13 is spelt with the katakana ニ, not the numeral used in 二段.
constexpr std::array<const char16_t*, levelCount> ladder = {
    u"無級", u"無級", u"無級", u"無級", u"初級", u"十級", u"九級", u"八級", u"七級", u"六級",
    u"五級", u"四級", u"三級", u"ニ級", u"一級", u"Ｈ級", u"Ｇ級", u"Ｆ級", u"Ｅ級", u"Ｄ級",
    u"Ｃ級", u"Ｂ級", u"Ａ級", u"Ｓ級", u"Ｘ級", u"初段", u"二段", u"三段", u"四段", u"五段",
    u"六段", u"七段", u"八段", u"九段", u"十段", u"達人", u"鉄人", u"名人", u"帝王", u"拳王",
    u"魔王", u"竜王", u"覇王", u"打王", u"鬼神", u"軍神", u"風神", u"雷神", u"海神", u"獣神",
    u"冥神", u"闇神", u"光神", u"守神", u"福神", u"魔神", u"聖神", u"女神", u"天神", u"打神",
};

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

QString levelname(int j) { return QString::fromUtf16(ladder.at(j)); }

QString chooselevel(const QString& folder, double kanaPerMinute)
{
    const int j = highestLevel(kanaPerMinute, levelspacing(folder));
    return QStringLiteral(" %1.  ").arg(j) + levelname(j);
}

QString customlevel(double kanaPerMinute, double levelkankaku, const QStringList& jisakulevel)
{
    const int j = highestLevel(kanaPerMinute, levelkankaku);
    return j < jisakulevel.size() ? jisakulevel.at(j) : QString();
}

bool isjisakufolder(const QString& folder)
{
    return folder == QLatin1String("data/jisaku/") || folder == QLatin1String("data/kanajisaku/");
}

}  // namespace n7v
