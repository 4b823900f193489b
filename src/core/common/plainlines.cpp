/*
 * Reads the game's record lines straight from their bytes, with checks that accept only the forms
 * the game writes. A file is cut into blocks of whole lines, and each block is parsed on its own
 * task. PlainLines yields the lines, and plainfields cuts a line into fields. The field functions
 * then check and convert each field, and PlainTexts decodes each distinct text once.
 * parselinesinblocks first counts every block's lines in parallel, so that each block knows its
 * first line index, and then parses the blocks in parallel.
 */
#include "core/common/plainlines.h"

#include "core/common/codepage.h"

#include <charconv>
#include <future>
#include <vector>

namespace n7v {

namespace {

// Where the blocks of `bytes` begin: the first at 0, each later one just after the
// first line feed at least `blockbytes` past the one before, so that a block holds
// whole lines and a CR LF is never cut apart.
std::vector<qsizetype> blockstarts(QByteArrayView bytes, qsizetype blockbytes)
{
    std::vector<qsizetype> starts{0};
    for (;;) {
        const qsizetype feed = bytes.indexOf('\n', starts.back() + blockbytes);
        // Example: "aa\nbb\ncc\n" (9 bytes) with blockbytes 4: the search from 4 finds the feed at
        // 5, so a block starts at 6; the next search from 10 finds none, giving {0, 6}. A feed
        // that is the last byte starts no block, so no block is empty.
        if (feed < 0 || feed + 1 >= bytes.size()) return starts;
        starts.push_back(feed + 1);
    }
}

qsizetype linesin(QByteArrayView block)
{
    // Counts lines exactly as PlainLines splits them, so the counts agree with the lines the parse
    // pass later walks in the same block.
    PlainLines lines(block);
    QByteArrayView line;
    qsizetype n = 0;
    while (lines.next(line)) ++n;
    return n;
}

// Only space and tab count as blanks, as in RecordReader.
bool isblank(char c) { return c == ' ' || c == '\t'; }
bool isasciidigit(char c) { return c >= '0' && c <= '9'; }

QByteArrayView withoutblanks(QByteArrayView field)
{
    while (!field.isEmpty() && isblank(field.front())) field = field.sliced(1);
    while (!field.isEmpty() && isblank(field.back())) field.chop(1);
    return field;
}

// The length of the run of digits at `from`.
qsizetype digitsat(QByteArrayView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isasciidigit(text[end])) ++end;
    return end - from;
}

// -?digits(.digits)?(e[+-]?digits)? or -?.digits(...): the forms plaintext writes.
bool iswrittennumber(QByteArrayView text)
{
    // Only a minus is taken: a plus sign leaves zero digits and is refused. Examples: "-.5" and
    // "1.25e-3" pass, "5." fails at the empty fraction, "1e" at the empty exponent, "-" at having
    // no digits.
    qsizetype i = !text.isEmpty() && text.front() == '-' ? 1 : 0;
    const qsizetype whole = digitsat(text, i);
    i += whole;
    qsizetype fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = digitsat(text, i + 1);
        if (fraction == 0) return false;
        i += 1 + fraction;
    }
    if (whole + fraction == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const qsizetype exponent = digitsat(text, i);
        if (exponent == 0) return false;
        i += exponent;
    }
    // Anything left over, such as a trailing letter, refuses the whole text.
    return i == text.size();
}

int twodigits(QByteArrayView text, qsizetype at)
{
    // -1 marks a non-digit; the caller must keep `at + 1` inside `text`. A -1 month, day or time
    // part makes QDate or QTime invalid.
    return isasciidigit(text[at]) && isasciidigit(text[at + 1]) ? (text[at] - '0') * 10 + (text[at + 1] - '0') : -1;
}

}  // namespace

bool PlainLines::next(QByteArrayView& line)
{
    // Once the last line is taken position_ is at the end, so a final line end leaves no empty
    // line: "a\n" gives only "a", while "a\n\nb" gives "a", "", "b".
    if (position_ >= bytes_.size()) return false;
    qsizetype end = position_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    line = bytes_.sliced(position_, end - position_);
    position_ = end;
    if (end == bytes_.size()) return true;
    ++position_;
    // A CR followed by LF is one line end; a lone CR or LF ends a line by itself.
    if (bytes_[end] == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
    return true;
}

bool plainnumber(QByteArrayView field, double& number)
{
    const QByteArrayView text = withoutblanks(field);
    // The form check comes first because from_chars also takes forms the game never writes, such
    // as inf and nan; from_chars then refuses a value out of double's range.
    if (!iswrittennumber(text)) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool plaininteger(QByteArrayView field, qint64& number)
{
    const QByteArrayView text = withoutblanks(field);
    const qsizetype sign = !text.isEmpty() && text.front() == '-' ? 1 : 0;
    const qsizetype digits = text.size() - sign;
    // At most 15 digits keeps the value below 10^15, well inside qint64, so from_chars cannot
    // overflow; "-" alone or a blank between digits refuses the field.
    if (digits < 1 || digits > 15 || digitsat(text, sign) != digits) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool plaindate(QByteArrayView field, QDateTime& date)
{
    const QByteArrayView text = withoutblanks(field);
    // 21 bytes: the 19 of the date and time plus the two number signs.
    return text.size() == 21 && text.front() == '#' && text.back() == '#' && writtendatetime(text.sliced(1, 19), date);
}

bool writtendatetime(QByteArrayView inside, QDateTime& date)
{
    if (inside.size() != 19 || inside[4] != '-' || inside[7] != '-' || inside[10] != ' ' || inside[13] != ':'
        || inside[16] != ':')
        return false;
    // The year is read as two pairs: "2004" gives 20 * 100 + 4 = 2004.
    const int century = twodigits(inside, 0);
    const int year = twodigits(inside, 2);
    if (century < 0 || year < 0) return false;
    const QDate day(century * 100 + year, twodigits(inside, 5), twodigits(inside, 8));
    const QTime time(twodigits(inside, 11), twodigits(inside, 14), twodigits(inside, 17));
    if (!day.isValid() || !time.isValid()) return false;
    date = QDateTime(day, time);
    return true;
}

bool plainquoted(QByteArrayView field, QByteArrayView& inside)
{
    const QByteArrayView text = withoutblanks(field);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    inside = text.sliced(1, text.size() - 2);
    // `inside` is set even when a quote inside refuses the field, so callers must check the result
    // first.
    return !inside.contains('"');
}

bool plainfields(QByteArrayView line, QByteArrayView* fields, qsizetype count)
{
    qsizetype start = 0;
    for (qsizetype f = 0; f < count; ++f) {
        qsizetype end = start;
        while (end < line.size() && isblank(line[end])) ++end;
        // A quoted field runs to the next quote even past commas; only blanks may follow its
        // closing quote.
        if (end < line.size() && line[end] == '"') {
            const qsizetype close = line.indexOf('"', end + 1);
            if (close < 0) return false;
            end = close + 1;
            while (end < line.size() && isblank(line[end])) ++end;
        } else {
            while (end < line.size() && line[end] != ',' && line[end] != '"') ++end;
        }
        // Fields keep their surrounding blanks, which the field functions strip. Example: `"a,b",
        // 3` with count 2 gives `"a,b"` and ` 3`.
        fields[f] = line.sliced(start, end - start);
        const bool last = f + 1 == count;
        // Every field but the last must stop at a comma and the last at the line end, so more
        // fields than `count`, or a quote inside an unquoted field, refuse the line.
        if (last ? end != line.size() : end >= line.size() || line[end] != ',') return false;
        start = end + 1;
    }
    return true;
}

PlainTexts::PlainTexts()
    : decoder_(cp932decoder())
{
}

bool PlainTexts::text(QByteArrayView bytes, QString& text)
{
    // fromRawData looks up without copying; the key stored on insert is a deep copy, since the
    // bytes behind the view need not outlive the cache.
    const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
    if (const auto known = decoded_.constFind(key); known != decoded_.constEnd()) {
        text = known.value();
        return true;
    }
    // Reset so that state left by an earlier text, such as a half character or a noted error, does
    // not carry into this one.
    decoder_.resetState();
    text = decoder_.decode(bytes);
    // A failed decode is not cached, so the same bytes are decoded and refused again each time.
    if (decoder_.hasError()) return false;
    decoded_.insert(QByteArray(bytes.data(), bytes.size()), text);
    return true;
}

bool parselinesinblocks(QByteArrayView bytes, qsizetype count, qsizetype blockbytes, const PlainLineParser& parse,
    const std::stop_token& stop)
{
    const std::vector<qsizetype> starts = blockstarts(bytes, blockbytes);
    const auto blockat = [&](std::size_t b) {
        const qsizetype end = b + 1 < starts.size() ? starts[b + 1] : bytes.size();
        return bytes.sliced(starts[b], end - starts[b]);
    };
    // First the lines of every block, so that each knows the index of its first line.
    const auto launch = starts.size() > 1 ? std::launch::async : std::launch::deferred;
    std::vector<std::future<qsizetype>> counted;
    for (std::size_t b = 0; b < starts.size(); ++b)
        counted.push_back(std::async(launch, [&blockat, b] { return linesin(blockat(b)); }));
    std::vector<qsizetype> firsts;
    qsizetype lines = 0;
    for (auto& n : counted) {
        firsts.push_back(lines);
        lines += n.get();
    }
    // Checked before any parsing, so a short file calls `parse` on no line.
    if (lines < count) return false;
    std::vector<std::future<bool>> parsed;
    for (std::size_t b = 0; b < starts.size() && firsts[b] < count; ++b) {
        parsed.push_back(std::async(launch, [&, b] {
            PlainLines block(blockat(b));
            // Each task has its own PlainTexts, whose cache and decoder have no locking.
            PlainTexts texts;
            QByteArrayView line;
            for (qsizetype i = firsts[b]; i < count && block.next(line); ++i)
                if (stop.stop_requested() || !parse(line, i, texts)) return false;
            return true;
        }));
    }
    bool all = true;
    // get() comes first so that every future is waited on even after a block failed, since the
    // tasks refer to this function's locals.
    for (auto& done : parsed) all = done.get() && all;
    return all;
}

}  // namespace n7v
