/*
 * Keeps the two rows of cells that a question line shows over its text, and refills each row with
 * a later block once typing leaves it. It also records which cells a miss has marked. start fills
 * both rows; after that, advance must run once for each new count of passed characters (advanceto
 * does this). fillnext marks the cell of the next character.
 */
#include "core/romaji/fixedrows.h"

#include <algorithm>

namespace n7v {

void FixedRows::clear()
{
    text_.clear();
    captions_ = {};
    filled_ = {};
    arrowrow_ = 0;
}

void FixedRows::start(const QString& text)
{
    text_ = text;
    refill(0, 0);
    refill(1, cellcount);
    arrowrow_ = 0;
}

// Cell i of `row` gets character `before` + i; cells past either end of the
// text are blank.
void FixedRows::refill(int row, int before)
{
    std::array<char16_t, cellcount + 1>& cells = captions_[row];
    // A 25-character text and before = 18 give first 1 and last 7, so cells 1 to 7 take characters
    // 19 to 25 and cells 8 to 18 are blank.
    const qsizetype first = std::clamp<qsizetype>(1 - qsizetype(before), 1, cellcount + 1);
    const qsizetype last = std::clamp<qsizetype>(text_.size() - before, first - 1, cellcount);
    std::fill(cells.begin() + 1, cells.begin() + first, char16_t(0));
    if (last >= first) std::copy_n(text_.utf16() + before + first - 1, last - first + 1, cells.begin() + first);
    std::fill(cells.begin() + last + 1, cells.end(), char16_t(0));
}

void FixedRows::advance(int passed)
{
    if (passed <= 0) return;
    const int block = (passed - 1) / cellcount;
    const int row = block % 2;
    const int other = 1 - row;
    const int before = passed - 1 - block * cellcount;  // (passed - 1) % cellcount
    const int at = before + 1 == cellcount ? 0 : before + 1;  // passed % cellcount
    blank(row, at);
    blank(row, before);
    if (at == 0) {
        refill(row, passed + cellcount);
        arrowrow_ = other;
        filled_[row][cellcount] = false;
    }
    if (at == 1) {
        refill(other, passed + cellcount - 1);
        arrowrow_ = row;
        filled_[other][cellcount] = false;
    }
}

void FixedRows::fillnext(int passed)
{
    if (passed < 0) return;
    // The next character is 0-based index passed; passed = 20 marks row 1, cell 3.
    filled_[(passed / cellcount) % 2][passed % cellcount + 1] = true;
}

}  // namespace n7v
