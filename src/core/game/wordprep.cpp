/*
 * Turns a word list into the parallel streams of a game's question text. Entries are repeated to
 * fill a game, split at entrySpace into reading and display, and each reading is broken at
 * groupMark into kana plus a field of group lengths. The words are shuffled with their kana,
 * display and fields kept together, then concatenated; segmentends holds running totals of the
 * lengths read back from the fields.
 */
#include "core/game/wordprep.h"

#include "core/platform/random.h"

#include <algorithm>
#include <utility>

namespace n7v {

namespace {

// Appends Str() of a group length: one blank, then the digits.
void appendlengthfield(QString& fields, qsizetype length)
{
    fields += u' ';
    // Length 3 gives " 3", length 12 gives " 12".
    if (length >= 0 && length <= 9)
        fields += QChar(u'0' + char16_t(length));  // nearly every group: no number text to make
    else
        fields += QString::number(length);
}

// The digit of field i of a segment stream: the character at 1-based
// position 2 * (i + 1); 0 once the stream runs out or when it is no digit.
int segmentdigit(const QString& segmentstream, int i)
{
    // Each field is a blank and a digit, so field i's digit sits at 0-based index 2i+1: in " 3 2
    // 1" field 1 is 2.
    const qsizetype index = 2 * qsizetype(i) + 1;
    if (index >= segmentstream.size()) return 0;
    const QChar c = segmentstream.at(index);
    return c.isDigit() && c.unicode() < 128 ? c.digitValue() : 0;
}

// Every segment of the stream has its end, however long the game.
void fillsegmentends(QuestionText& text)
{
    // At least lastSegmentEnd + 1 ends, more when the stream has more fields; " 3 2 1" gives ends
    // 3, 5, 6, and past the stream the digits count 0, so the last end repeats.
    const qsizetype last = std::max<qsizetype>(lastSegmentEnd, text.segmentstream.size() / 2 - 1);
    text.segmentends.resize(last + 1);
    int end = 0;
    for (int i = 0; i <= last; ++i) {
        end += segmentdigit(text.segmentstream, i);
        text.segmentends[i] = end;
    }
}

// Lists are grown to cover entry index before it is written.
void ensureslot(QStringList& list, qsizetype index)
{
    if (list.size() <= index) list.resize(index + 1);
}

}  // namespace

bool repeattango(WordLists& words)
{
    const int count = words.tangocount;
    if (count >= wordsPerGame) return true;
    if (count <= 0) return false;
    int copies = 1;
    while (count * copies < wordsPerGame) ++copies;
    // Entries past tangocount are dropped so only the counted words are repeated.
    words.tangolist.resize(count);
    words.tangolist.reserve(qsizetype(count) * copies);
    for (int k = 1; k < copies; ++k)
        for (int i = 0; i < count; ++i) words.tangolist.append(words.tangolist.at(i));
    words.tangocount = qint16(count * copies);
    return true;
}

void splittango(WordLists& words)
{
    for (int i = 0; i < words.tangocount; ++i) {
        const QString& entry = words.tangolist.at(i);
        const qsizetype space = entry.indexOf(entrySpace);
        // An entry without entrySpace leaves its reading and display slots as they were.
        if (space < 0) continue;
        ensureslot(words.readinglist, i);
        ensureslot(words.displaylist, i);
        words.readinglist[i] = entry.left(space);
        words.displaylist[i] = entry.mid(space + 1);
    }
}

void segmenttango(WordLists& words)
{
    const qsizetype count = words.tangocount;
    if (count <= 0) return;
    ensureslot(words.readinglist, count - 1);
    ensureslot(words.displaylist, count - 1);
    ensureslot(words.kanalist, count - 1);
    ensureslot(words.segmentlist, count - 1);
    for (qsizetype i = 0; i < count; ++i) {
        const QString& reading = words.readinglist.at(i);
        QString& kana = words.kanalist[i];
        QString& fields = words.segmentlist[i];
        kana.reserve(kana.size() + reading.size());
        qsizetype groupStart = 0;  // index of the first kana of the current group
        for (qsizetype j = 0; j < reading.size(); ++j) {
            if (reading.at(j) == groupMark) {
                appendlengthfield(fields, j - groupStart);
                groupStart = j + 1;
            } else {
                kana += reading.at(j);
            }
            // The last character closes the final group: reading "ab", groupMark, "c" gives kana
            // "abc" and fields " 2 1"; a trailing mark adds " 0"; an empty reading adds no field.
            if (j == reading.size() - 1) appendlengthfield(fields, j + 1 - groupStart);
        }
    }
}

void shuffletango(WordLists& words, RandomSource& random)
{
    const int count = words.tangocount;
    for (int i = 0; i < count; ++i) {
        const float product = static_cast<float>(random.next()) * static_cast<float>(count - 1);
        // The truncated product is clamped to 0..count-1, so a single word swaps with itself.
        const int partner = qBound(0, static_cast<int>(product), qMax(0, count - 1));
        // The three lists the joins read move together, so each word keeps its kana, display and
        // fields aligned.
        words.kanalist.swapItemsAt(i, partner);
        words.displaylist.swapItemsAt(i, partner);
        words.segmentlist.swapItemsAt(i, partner);
    }
}

void joinwords(WordLists& words, QuestionText& text)
{
    // Caps the count in words itself, so later users see the capped number.
    if (words.tangocount > wordsPerGame) words.tangocount = wordsPerGame;
    for (int i = 0; i < words.tangocount; ++i) {
        // The " 1" field covers the one-character separator appended to the kana and display
        // streams.
        text.segmentstream += words.segmentlist.at(i) + QStringLiteral(" 1");
        text.kanastream += words.kanalist.at(i) + QChar(wordSeparator);
        text.displaystream += words.displaylist.at(i) + QChar(wordSeparator);
    }
    fillsegmentends(text);
}

void joinchars(const WordLists& words, QuestionText& text)
{
    for (int i = 0; i < words.tangocount; ++i) {
        text.segmentstream += words.segmentlist.at(i);
        text.kanastream += words.kanalist.at(i);
        text.displaystream += words.displaylist.at(i);
    }
    fillsegmentends(text);
}

}  // namespace n7v
