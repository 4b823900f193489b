/*
 * Gives the built-in name of a level index from a fixed table of names.
 */
#include "core/common/levelnames.h"

#include <array>

namespace n7v {

namespace {
// Level 13 begins with the katakana ニ, not the kanji numeral used by 二段.
const std::array<const char16_t*, levelCount> names = {
    u"無級",
    u"無級",
    u"無級",
    u"無級",
    u"初級",
    u"十級",
    u"九級",
    u"八級",
    u"七級",
    u"六級",
    u"五級",
    u"四級",
    u"三級",
    u"ニ級",
    u"一級",
    u"Ｈ級",
    u"Ｇ級",
    u"Ｆ級",
    u"Ｅ級",
    u"Ｄ級",
    u"Ｃ級",
    u"Ｂ級",
    u"Ａ級",
    u"Ｓ級",
    u"Ｘ級",
    u"初段",
    u"二段",
    u"三段",
    u"四段",
    u"五段",
    u"六段",
    u"七段",
    u"八段",
    u"九段",
    u"十段",
    u"達人",
    u"鉄人",
    u"名人",
    u"帝王",
    u"拳王",
    u"魔王",
    u"竜王",
    u"覇王",
    u"打王",
    u"鬼神",
    u"軍神",
    u"風神",
    u"雷神",
    u"海神",
    u"獣神",
    u"冥神",
    u"闇神",
    u"光神",
    u"守神",
    u"福神",
    u"魔神",
    u"聖神",
    u"女神",
    u"天神",
    u"打神",
};
}  // namespace

// An index outside 0 to levelCount - 1 gives an empty QString. Indexes 0 to 3 all give 無級, so a
// name alone does not tell which level it came from.
QString builtinlevelname(int j) { return j >= 0 && j < levelCount ? QString::fromUtf16(names[j]) : QString(); }

}  // namespace n7v
