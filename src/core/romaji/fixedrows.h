#pragma once
// The fixed rows of a question line: two rows of 18 cells that show the block
// of the text being typed and the block after it, with an arrow on the row of
// the next character. A cell holds one character or is blank, and is filled
// (marked by a miss) or unfilled.
#include <QString>

#include <array>

namespace n7v {

class FixedRows {
public:
    static constexpr int cellcount = 18;

    // Before a game: every cell blank and unfilled, the arrow on row 0.
    void clear();
    // The start of typing: blocks 1 and 2 of `text` in rows 0 and 1, the arrow
    // on row 0; fill states are kept.
    void start(const QString& text);
    // `passed` characters of the text are behind the player (the advance rule
    // for one count).
    void advance(int passed);
    // The advance for every count from `from` + 1 to `to`.
    void advanceto(int from, int to)
    {
        for (int passed = from + 1; passed <= to; ++passed) advance(passed);
    }
    // Marks the cell of the character after the first `passed` characters.
    void fillnext(int passed);

    // Row 0 or 1, cell 1 to 18; 0 for a blank cell.
    char16_t caption(int row, int cell) const { return captions_[row][cell]; }
    bool filled(int row, int cell) const { return filled_[row][cell]; }
    int arrowrow() const { return arrowrow_; }

private:
    void blank(int row, int index)
    {
        captions_[row][index] = 0;
        filled_[row][index] = false;
    }
    void refill(int row, int before);

    QString text_;
    // Index 0 of each row is the spare element outside the row.
    std::array<std::array<char16_t, cellcount + 1>, 2> captions_{};
    std::array<std::array<bool, cellcount + 1>, 2> filled_{};
    int arrowrow_ = 0;
};

}  // namespace n7v
