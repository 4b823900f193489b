#include "core/romaji/fixedrows.h"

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

// Cell i of `row` gets character `before` + i.
void FixedRows::refill(int row, int before)
{
    for (int i = 1; i <= cellcount; ++i) captions_[row][i] = character(before + i);
}

void FixedRows::advance(int passed)
{
    if (passed <= 0) return;
    const int row = ((passed - 1) / cellcount) % 2;
    const int other = 1 - row;
    blank(row, passed % cellcount);
    blank(row, (passed - 1) % cellcount);
    if (passed % cellcount == 0) {
        refill(row, passed + cellcount);
        arrowrow_ = other;
        filled_[row][cellcount] = false;
    }
    if (passed % cellcount == 1) {
        refill(other, passed + cellcount - 1);
        arrowrow_ = row;
        filled_[other][cellcount] = false;
    }
}

void FixedRows::advanceto(int from, int to)
{
    for (int passed = from + 1; passed <= to; ++passed) advance(passed);
}

void FixedRows::fillnext(int passed)
{
    if (passed < 0) return;
    filled_[(passed / cellcount) % 2][passed % cellcount + 1] = true;
}

}  // namespace n7v
