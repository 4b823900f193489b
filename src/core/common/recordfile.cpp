/*
 * Reads and writes the game's code page 932 record files. When it is made, RecordReader decodes
 * the whole file into one string, or only the part the requested values can span. It then walks
 * that string with a single position. readvalue checks the first character after any blanks and
 * hands off to the quoted, date or unquoted reader, each of which leaves the position after the
 * value's delimiter. Problems are ORed into flags and reading goes on, except that an over-long
 * value or line moves the position to the end. RecordWriter gathers lines in memory and encodes
 * them only in bytes or commit.
 */
#include "core/common/recordfile.h"

#include "core/common/codepage.h"
#include "core/common/fileops.h"
#include "core/common/numbertext.h"
#include "core/common/plainlines.h"

#include <QFile>
#include <QRegularExpression>

namespace n7v {

namespace {

const QString lineEnd = QStringLiteral("\r\n");
constexpr QChar quote = u'"';
// A quoted text runs to the next quote, so a quote inside a written text is replaced by this
// character and the line reads back as one field.
constexpr QChar writeStyleQuoteStandIn = u'”';

bool isblank(QChar c) { return c == u' ' || c == u'\t'; }

// A sign and 1 to 15 digits, nothing else.
bool iswholenumber(const QString& text)
{
    // Unlike plaininteger this takes a plus sign; up to 15 digits keeps toLongLong within qint64.
    const qsizetype sign = !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    const qsizetype digits = text.size() - sign;
    if (digits < 1 || digits > 15) return false;
    for (qsizetype i = sign; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9') return false;
    return true;
}

value numberfromtext(const QString& text)
{
    // Whole numbers become integer values and anything else a floating one, so "3" and "3.0" give
    // different kinds.
    if (iswholenumber(text)) return value(text.toLongLong());
    double number = 0.0;
    readsasnumber(text, &number);
    return value(number);
}

QDateTime parsedate(const QString& text)
{
    // The form every writer uses, read by hand: QDateTime::fromString reads its
    // format pattern anew on every call, which is slow over a long ranking.
    if (QDateTime written; writtendatetime(text.toLatin1(), written)) return written;
    // Tried in order after the fast form; the first valid result wins.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd"}) {
        QDateTime date = QDateTime::fromString(text, QLatin1String(format));
        if (date.isValid()) return date;
    }
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    // A time alone still gives a valid date-time, so #21:03:44# reads as a date rather than text.
    if (time.isValid()) return QDateTime(QDate(1899, 12, 30), time);
    // An invalid result makes readdate read the field as unquoted instead.
    return QDateTime();
}

QString writestyleitem(const value& v)
{
    switch (v.type()) {
    // The empty value writes as nothing, so 1, empty, 2 gives "1,,2", which reads back with an
    // empty middle field.
    case value::kind::empty: return QString();
    case value::kind::text: return quote + QString(v.totext()).replace(quote, writeStyleQuoteStandIn) + quote;
    case value::kind::date: return u'#' + v.todate().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'#';
    case value::kind::integer:
    case value::kind::floating: return v.totext();
    }
    return QString();
}

// Only numbers get a separating blank; texts get none.
QString printstyleitem(const value& v) { return v.isnumber() ? Str(v) + u' ' : v.totext(); }

// The most bytes one value can take of a file whose lines keep within `linebytes`:
// three lines' worth of characters and a line end, two bytes a character.
qint64 valuebytes(qsizetype linebytes) { return 2 * (3 * qint64(linebytes) + 4); }

}  // namespace

// ---- reading ----

RecordReader::RecordReader(const QString& path, FileLimits limits, qint64 values)
    : path_(path)
    , linelimit_(limits.linebytes)
{
    QFile file(path);
    switch (openregularfile(file)) {
    // With linebytes 100 one value may take 2 * (3 * 100 + 4) = 608 bytes. Asking for 10 values of
    // a file within its limit and at least 6080 bytes long reads only the first 6080. Otherwise
    // readwithin reads up to the limit, and no result notes tooLarge.
    case FileOpened::yes:
        if (const qint64 each = valuebytes(limits.linebytes);
            file.size() <= limits.filebytes && values <= file.size() / each)
            load(file.read(values * each));
        else if (const std::optional<QByteArray> bytes = readwithin(file, limits.filebytes))
            load(*bytes);
        else
            problems_ |= tooLarge;
        return;
    // Both failures leave text_ empty, so every read then notes shortFile and returns its
    // fallback.
    case FileOpened::cannotOpen: problems_ |= missingFile; return;
    case FileOpened::notRegular: problems_ |= notAFile; return;
    }
}

RecordReader RecordReader::frombytes(const QByteArray& bytes)
{
    RecordReader reader;
    // Reads from memory with no line limit, since linelimit_ keeps its maximum.
    reader.load(bytes);
    return reader;
}

// A file cut inside a two-byte character reads as one cut just before it, so
// that what comes before the cut reads as it does after a cut anywhere else.
void RecordReader::load(const QByteArray& bytes)
{
    bool valid = true;
    text_ = decodecp932(bytes.first(cp932wholelength(bytes)), &valid);
    if (!valid) problems_ |= notCodePage932;
}

bool RecordReader::atlineend() const
{
    // A CR or LF starts a line end; skiplineend takes CR LF as one.
    return !atend() && (text_.at(position_) == u'\r' || text_.at(position_) == u'\n');
}

void RecordReader::skiplineend()
{
    if (atend()) return;
    if (text_.at(position_) == u'\r') {
        ++position_;
        if (!atend() && text_.at(position_) == u'\n') ++position_;
    } else if (text_.at(position_) == u'\n') {
        ++position_;
    }
}

void RecordReader::skipblanks()
{
    while (!atend() && isblank(text_.at(position_))) ++position_;
}

// After a value: anything up to the next comma or line end is dropped, and that
// delimiter is taken too.
void RecordReader::skiptodelimiter()
{
    while (!atend() && text_.at(position_) != u',' && !atlineend()) ++position_;
    if (atend()) return;
    if (text_.at(position_) == u',')
        ++position_;
    else
        skiplineend();
}

value RecordReader::readvalue()
{
    // Only a read that starts at the end is short; blanks running to the end give an empty value
    // without the flag.
    if (atend()) {
        problems_ |= shortFile;
        return value();
    }
    skipblanks();
    if (atend()) return value();
    const QChar first = text_.at(position_);
    // An empty line reads as one empty value, and its line end is taken so that the next read
    // starts on the following line.
    if (atlineend()) {
        skiplineend();
        return value();
    }
    // An empty field between commas is the empty value.
    if (first == u',') {
        ++position_;
        return value();
    }
    if (first == quote) return readquoted();
    if (first == u'#') return readdate();
    return readunquoted();
}

bool RecordReader::isdelimiter(qsizetype at) const
{
    return text_.at(at) == u',' || text_.at(at) == u'\r' || text_.at(at) == u'\n';
}

bool RecordReader::fitsline(qsizetype start, qsizetype end)
{
    if (end - start <= linelimit_) return true;
    problems_ |= tooLong;
    // Moving to the end stops the reading: every later read starts at the end and notes shortFile.
    position_ = text_.size();
    return false;
}

value RecordReader::readquoted()
{
    const qsizetype start = position_ + 1;
    const qsizetype close = text_.indexOf(quote, start);
    // An unclosed quote is measured to the end of the text, so a damaged file without its closing
    // quote trips the limit instead of returning all the rest.
    if (!fitsline(start, close < 0 ? text_.size() : close)) return value();
    if (close < 0) {
        problems_ |= unclosedQuote;
        position_ = text_.size();
        return value(text_.mid(start));
    }
    position_ = close + 1;
    // Whatever follows the closing quote is dropped: after `"ab"xy,3` the next read gives 3.
    skiptodelimiter();
    return value(text_.mid(start, close - start));
}

value RecordReader::readdate()
{
    qsizetype end = position_ + 1;
    while (end < text_.size() && text_.at(end) != u'#' && text_.at(end) != u'\r' && text_.at(end) != u'\n') ++end;
    // A date must close on its own line. With no closing # or an unreadable inside, the field
    // reads as unquoted, so "#abc" becomes a text.
    if (end >= text_.size() || text_.at(end) != u'#') return readunquoted();
    const QString inside = text_.mid(position_ + 1, end - position_ - 1).trimmed();
    const QDateTime date = parsedate(inside);
    if (!date.isValid()) return readunquoted();
    position_ = end + 1;
    skiptodelimiter();
    return value(date);
}

value RecordReader::readunquoted()
{
    qsizetype end = position_;
    while (end < text_.size() && !isdelimiter(end) && text_.at(end) != u' ') ++end;
    if (!fitsline(position_, end)) return value();
    if (end < text_.size() && text_.at(end) == u' ') {
        const QString head = text_.mid(position_, end - position_);
        if (readsasnumber(head)) {
            // A number ends at a blank: the next value may follow on the same line.
            // Only blanks after it make the whole field that number. Nothing after
            // the blank is looked at twice, so a long line of numbers reads in one pass.
            position_ = end;
            skipblanks();
            if (atend() || isdelimiter(position_)) skiptodelimiter();
            return numberfromtext(head.trimmed());
        }
        while (end < text_.size() && !isdelimiter(end)) ++end;
        // Nothing number-like came before the blank, so the field runs on to the comma or line
        // end, blanks and all, and is checked against the limit again.
        if (!fitsline(position_, end)) return value();
    }
    const QString field = text_.mid(position_, end - position_);
    position_ = end;
    skiptodelimiter();
    const QString trimmed = field.trimmed();
    // A field that reads as a number once trimmed is a number; otherwise the text loses only its
    // trailing spaces and tabs.
    if (readsasnumber(trimmed)) return numberfromtext(trimmed);
    QString text = field;
    while (!text.isEmpty() && isblank(text.back())) text.chop(1);
    return value(text);
}

QString RecordReader::readline()
{
    if (atend()) {
        problems_ |= shortFile;
        return QString();
    }
    const qsizetype start = position_;
    while (!atend() && !atlineend()) ++position_;
    // The raw line is taken as it stands, commas and quotes included; an over-long line stops the
    // reading.
    if (!fitsline(start, position_)) return QString();
    QString line = text_.mid(start, position_ - start);
    skiplineend();
    return line;
}

double RecordReader::readnumber(double fallback)
{
    // Checked before readvalue, which at the end notes shortFile and returns the empty value, so
    // that case returns the fallback with shortFile alone.
    const bool wasAtEnd = atend();
    const value v = readvalue();
    if (wasAtEnd) return fallback;
    if (!v.isnumeric()) {
        problems_ |= wrongKind;
        return fallback;
    }
    return v.todouble();
}

qint64 RecordReader::readinteger(qint64 fallback)
{
    const bool wasAtEnd = atend();
    const value v = readvalue();
    if (wasAtEnd) return fallback;
    bool ok = false;
    // tointeger reports through ok; a value that is not numeric or does not convert notes
    // wrongKind.
    const qint64 number = v.isnumeric() ? v.tointeger(&ok) : 0;
    if (!ok) {
        problems_ |= wrongKind;
        return fallback;
    }
    return number;
}

QString RecordReader::readtext(const QString& fallback)
{
    const bool wasAtEnd = atend();
    const value v = readvalue();
    if (wasAtEnd) return fallback;
    // Only a date is refused; a number or the empty value gives its text.
    if (v.isdate()) {
        problems_ |= wrongKind;
        return fallback;
    }
    return v.totext();
}

// ---- writing ----

QString writestyletext(const QList<value>& values)
{
    QStringList items;
    for (const value& v : values) items << writestyleitem(v);
    return items.join(u',');
}

QString printstyletext(const QList<value>& values)
{
    QString line;
    for (const value& v : values) line += printstyleitem(v);
    return line;
}

RecordWriter::RecordWriter(QString path, OpenMode mode)
    : path_(std::move(path))
    , mode_(mode)
{
}

// Lines pile up in text_, and nothing touches the disk until commit.
void RecordWriter::writeline(const QList<value>& values) { text_ += writestyletext(values) + lineEnd; }

void RecordWriter::printline(const QList<value>& values) { text_ += printstyletext(values) + lineEnd; }

QByteArray RecordWriter::bytes() const { return encodecp932(text_); }

bool RecordWriter::commit()
{
    const QByteArray content = bytes();
    // The whole text is encoded at once; error_ gets the reason when the append or the replacing
    // write fails.
    if (mode_ == append) return appendfile(path_, content, &error_);
    return writefilereplacing(path_, content, &error_);
}

}  // namespace n7v
