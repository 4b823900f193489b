/*
 * Holds the romaji spelling window's groups and options as constant tables and applies the click
 * and display rules to a KeyviewFlags array that the caller owns. The window calls
 * clickkeyviewoption after each click to change the flags, then selectedkeyviewoptions to pick the
 * one option each group shows. Flag numbers run from 1, so flag n sits at index n − 1.
 */
#include "ui/settings/keyviewoptions.h"

namespace n7v {

namespace {

// Groups by their place in the window: left column then right column, top to bottom.
constexpr KeyviewGroup groups[] = {
    {u"か　く　こ", 0, 0},
    {u"し", 0, 1},
    {u"せ", 0, 2},
    {u"ち", 0, 3},
    {u"つ", 0, 4},
    {u"ふ", 0, 5},
    {u"ん", 0, 6},
    {u"「な行」「や行」「ん」の前の「ん」", 0, 7},
    {u"じ", 0, 8},
    {u"しゃ　しゅ　しぇ　しょ", 1, 0},
    {u"じゃ　じゅ　じぇ　じょ", 1, 1},
    {u"ちゃ　ちゅ　ちぇ　ちょ", 1, 2},
    {u"ふぁ　ふぃ　ふぇ　ふぉ", 1, 3},
    {u"うぃ　うぇ", 1, 4},
    {u"くぁ", 1, 5},
    {u"くぃ　くぇ　くぉ", 1, 6},
    {u"ぁ　ぃ　ぅ　ぇ　ぉ", 1, 7},
    {u"っ", 1, 8},
};

// Options of one group stand together, in the group's order. Groups 7, 14 and 15 have no design
// choice, so they show nothing unless the file selects one.
constexpr KeyviewOption options[] = {
    {"opka", u"ka ku ko", 0, 15, 1, true},
    {"opca", u"ca cu co", 0, 16, 1, false},
    {"opsi", u"si", 1, 1, 1, true},
    {"opshi", u"shi", 1, 2, 1, false},
    {"opci", u"ci", 1, 3, 1, false},
    {"opse", u"se", 2, 29, 1, true},
    {"opce", u"ce", 2, 30, 1, false},
    {"opti", u"ti", 3, 6, 1, true},
    {"opchi", u"chi", 3, 7, 1, false},
    {"optu", u"tu", 4, 10, 1, true},
    {"optsu", u"tsu", 4, 11, 1, false},
    {"opfu", u"fu", 5, 4, 1, true},
    {"ophu", u"hu", 5, 5, 1, false},
    {"opn", u"n", 6, 12, 1, true},
    {"opnn", u"nn", 6, 13, 1, false},
    {"opnnxn", u"nn", 7, 14, 0, false},
    {"opxn", u"xn", 7, 14, 1, false},
    {"opji", u"ji", 8, 27, 1, true},
    {"opzi", u"zi", 8, 28, 1, false},
    {"opsha", u"sha shu she sho", 9, 9, 1, true},
    {"opsya", u"sya syu sye syo", 9, 8, 1, false},
    {"opja", u"ja ju je jo", 10, 21, 1, true},
    {"opzya", u"zya zyu zye zyo", 10, 22, 1, false},
    {"opjya", u"jya jyu jye jyo", 10, 23, 1, false},
    {"optya", u"tya tyu tye tyo", 11, 24, 1, true},
    {"opcya", u"cya cyu cye cyo", 11, 25, 1, false},
    {"opcha", u"cha chu che cho", 11, 26, 1, false},
    {"opfa", u"fa fi fe fo", 12, 19, 1, true},
    {"opfwa", u"fwa fwi fwe fwo", 12, 20, 1, false},
    {"opwi", u"wi we", 13, 17, 1, true},
    {"opwhi", u"whi whe", 13, 18, 1, false},
    {"opqa", u"qa", 14, 36, 1, false},
    {"opqwa", u"qwa", 14, 37, 1, false},
    {"opkwa", u"kwa", 14, 38, 1, false},
    {"opqi", u"qi qe qo", 15, 39, 1, false},
    {"opqwi", u"qwi qwe qwo", 15, 40, 1, false},
    {"opxa", u"xa xi xu xe xo", 16, 31, 1, true},
    {"opla", u"la li lu le lo", 16, 32, 1, false},
    {"optt", u"次子音", 17, 33, 1, true},
    {"opxtu", u"xtu", 17, 34, 1, false},
    {"opltu", u"ltu", 17, 35, 1, false},
};

}  // namespace

std::span<const KeyviewGroup> keyviewgroups() { return groups; }

std::span<const KeyviewOption> keyviewoptions() { return options; }

void clickkeyviewoption(KeyviewFlags& flags, int option)
{
    // `option` must be an index into this table (0 to 40).
    const KeyviewOption& clicked = options[option];
    // Clearing comes before the write because the ん-before options share flag 14. Clicking "nn"
    // clears 14 and then writes 0; clicking "xn" writes 1. Example: a click on "shi" sets flags 1,
    // 2 and 3 to 0, then sets flag 2 to 1.
    for (const KeyviewOption& other : options)
        if (other.group == clicked.group) flags[other.flag - 1] = 0;
    flags[clicked.flag - 1] = clicked.value;
}

std::array<int, 18> selectedkeyviewoptions(const KeyviewFlags& flags)
{
    std::array<int, 18> selected;
    selected.fill(-1);
    std::array<int, 18> fromFile;
    fromFile.fill(-1);
    for (int i = 0; i < static_cast<int>(std::size(options)); ++i) {
        const KeyviewOption& o = options[i];
        // At most one option per group is marked, so this assignment never overwrites another
        // design choice.
        if (o.selectedAtDesign) selected[o.group] = i;
        const int held = fromFile[o.group];
        // Of the options whose flag holds their value, the one with the lowest flag number wins.
        // Example: if flags 8 and 9 both hold 1, group 9 shows "sya" (flag 8), even though "sha"
        // comes first in the table.
        if (flags[o.flag - 1] == o.value && (held < 0 || options[held].flag > o.flag)) fromFile[o.group] = i;
    }
    // A match from the file replaces the design choice.
    for (int g = 0; g < 18; ++g)
        if (fromFile[g] >= 0) selected[g] = fromFile[g];
    return selected;
}

}  // namespace n7v
