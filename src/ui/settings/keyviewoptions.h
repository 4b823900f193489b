#pragma once
// The option buttons of the romaji spelling window and the rule of a click, kept
// apart from the window so that tests drive them directly.
//
// Every option names the flag of keyview.ini it stands for (1 to 40) and the value a
// click gives that flag. A click sets its own flag and clears the other flags of its
// group; the ん-before group is one flag (14) shared by two options, 1 for "xn" and
// 0 for "nn". Flags keep whatever the file held until an option of their group is
// clicked, so a value other than 0 or 1 goes back to the file unchanged.
#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

namespace n7v {

struct KeyviewGroup {
    const char16_t* caption;
    int column;  // 0 left, 1 right
    int row;  // 0 to 8, top to bottom
};

struct KeyviewOption {
    const char* name;  // the option button's name
    const char16_t* caption;
    int group;  // index into keyviewgroups()
    int flag;  // 1 to 40, the position in keyview.ini
    qint64 value;  // what a click writes into the flag
    bool selectedAtDesign;  // shown selected when the file selects nothing in the group
};

using KeyviewFlags = std::array<qint64, 40>;

// The 18 groups; the options, in their order within a group, left to right.
std::span<const KeyviewGroup> keyviewgroups();
std::span<const KeyviewOption> keyviewoptions();

// The flags after a click on option `option` (an index into keyviewoptions()).
void clickkeyviewoption(KeyviewFlags& flags, int option);

// The option each group shows for these flags: the first of the group (in file
// order) whose flag holds its value, else the one selected at design, else none (-1).
std::array<int, 18> selectedkeyviewoptions(const KeyviewFlags& flags);

}  // namespace n7v
