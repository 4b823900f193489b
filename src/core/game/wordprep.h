#pragma once
// Word preparation: turning a mode's word entries ("reading　display") into
// the per-entry lists a game is built from, and joining them into the three
// streams the typing engine types from.
#include <QList>
#include <QString>
#include <QStringList>

namespace n7v {

class RandomSource;

// The entries of a mode and what the set-up derived from them. Slot i of
// every per-entry list belongs to entry i; only entries 0 .. tangocount - 1
// are in use (joinwords may lower tangocount below the size of the lists).
struct WordLists {
    QStringList tangolist;  // word entries: reading, U+3000, display text
    qint16 tangocount = 0;
    QStringList readinglist;  // reading with its "・" group marks
    QStringList displaylist;  // display text
    QStringList kanalist;  // reading without marks: the kana to type
    QStringList segmentlist;  // group lengths, one two-character field " n" per group

    void clear() { *this = WordLists{}; }
};

// The text of one game, joined from the prepared lists.
struct QuestionText {
    QString kanastream;
    QString displaystream;
    QString segmentstream;
    // segmentends[k]: position in kanastream of the last kana of segment k;
    // a join fills entries 0 .. lastSegmentEnd, and one for every further
    // segment of a longer stream.
    QList<int> segmentends;

    void clear() { *this = QuestionText{}; }
};

// A join fills segmentends for entries 0 to this index at the least.
inline constexpr int lastSegmentEnd = 2000;
// repeattango grows short lists to at least this many entries; joinwords
// joins at most this many.
inline constexpr int wordsPerGame = 2000;

// Repeats the list end to end until it holds at least 2000 entries. Returns
// false (and changes nothing) for an empty list, which could never grow.
bool repeattango(WordLists& words);
// Fills readinglist and displaylist by splitting each entry at its first U+3000.
void splittango(WordLists& words);
// Fills kanalist and segmentlist from readinglist.
void segmenttango(WordLists& words);
// Permutes entries 0 .. tangocount - 1 of kanalist, displaylist and segmentlist
// in step; the partner of entry i is Int(x * (tangocount - 1)) in single precision.
void shuffletango(WordLists& words, RandomSource& random);
// Appends at most 2000 words (lowering tangocount for good) to the streams,
// each followed by the separator "＿", and fills segmentends.
void joinwords(WordLists& words, QuestionText& text);
// Appends every entry to the streams without separators and fills segmentends.
void joinchars(const WordLists& words, QuestionText& text);

// The word separator typed after every word of joinwords.
inline constexpr char16_t wordSeparator = u'＿';
inline constexpr char16_t groupMark = u'・';
inline constexpr char16_t entrySpace = u'\u3000';

}  // namespace n7v
