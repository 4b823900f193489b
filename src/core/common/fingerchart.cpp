// The finger chart a fresh start gets: each key coloured by the finger that
// types it in touch typing, the same colour for the same finger of both hands,
// and the hand boundary between the two index fingers.
#include "core/common/settings.h"

#include <initializer_list>

namespace n7v {

namespace {

constexpr qint64 colour(int red, int green, int blue) { return blue * 65536 + green * 256 + red; }

constexpr qint64 littleFinger = colour(255, 182, 193);
constexpr qint64 ringFinger = colour(255, 236, 139);
constexpr qint64 middleFinger = colour(170, 230, 160);
constexpr qint64 indexFinger = colour(150, 200, 255);
constexpr qint64 thumb = colour(210, 180, 255);
constexpr qint64 freeSwatch = colour(200, 200, 200);
constexpr qint64 unusedSlot = colour(255, 255, 255);

void paint(std::array<qint64, keyColorCount>& colors, qint64 finger, std::initializer_list<int> codes)
{
    for (const int code : codes) colors[code] = finger;
}

}  // namespace

std::array<qint64, keyColorCount> defaultkeycolors()
{
    std::array<qint64, keyColorCount> colors;
    colors.fill(unusedSlot);
    // Left hand: 1 Q A Z and the keys to their left; 2 W S X; 3 E D C; 4 5 R T F G V B.
    paint(colors, littleFinger, {49, 81, 65, 90, 16, 18, 15, 14, 13, 27, 28, 44});
    paint(colors, ringFinger, {50, 87, 83, 88, 29, 43});
    paint(colors, middleFinger, {51, 69, 68, 67, 30, 42});
    paint(colors, indexFinger, {52, 53, 82, 84, 70, 71, 86, 66, 31, 32, 41});
    // Thumbs: the space bar and the keys beside it, and both thumb swatches.
    paint(colors, thumb, {95, 12, 11, 10, 9, 8, 7, 6, 5, 40, 45});
    // Right hand: 6 7 Y U H J N M; 8 I K 、; 9 O L 。; 0 P ； / and everything to their right.
    paint(colors, indexFinger, {54, 55, 89, 85, 72, 74, 78, 77, 33, 34, 46});
    paint(colors, middleFinger, {56, 73, 75, 188, 35, 47});
    paint(colors, ringFinger, {57, 79, 76, 190, 36, 58});
    paint(colors, littleFinger,
        {48, 189, 222, 220, 80, 192, 219, 187, 186, 221, 191, 0, 17, 1, 2, 3, 26, 4, 37, 38, 39, 59});
    // Numeric keypad, right hand: 7 4 1 index, 8 5 2 middle, 9 6 3 ring, 0 thumb.
    paint(colors, indexFinger, {103, 100, 97, 25});
    paint(colors, middleFinger, {104, 101, 98, 24});
    paint(colors, ringFinger, {105, 102, 99, 23, 19});
    paint(colors, littleFinger, {22, 21, 20});
    paint(colors, thumb, {96});
    paint(colors, freeSwatch, {60, 61, 62, 63, 64});
    return colors;
}

std::array<double, handRowCount + 1> defaultlinekeyx()
{
    // Midway between the last left-index key and the first right-index key of
    // each row of the game window's guide; the space row splits the bar in two.
    return {0, 3060, 3300, 3420, 3660, 3420};
}

}  // namespace n7v
