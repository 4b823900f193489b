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
constexpr QChar writeStyleQuoteStandIn = u'”';

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A sign and 1 to 15 digits, nothing else.
bool isWholeNumber(const QString& text)
{
    const qsizetype sign = !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    const qsizetype digits = text.size() - sign;
    if (digits < 1 || digits > 15) return false;
    for (qsizetype i = sign; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9') return false;
    return true;
}

value numberFromText(const QString& text)
{
    if (isWholeNumber(text)) return value(text.toLongLong());
    double number = 0.0;
    readsAsNumber(text, &number);
    return value(number);
}

QDateTime parseDate(const QString& text)
{
    // The form every writer uses, read by hand: QDateTime::fromString reads its
    // format pattern anew on every call, which is slow over a long ranking.
    if (QDateTime written; writtendatetime(text.toLatin1(), written)) return written;
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd"}) {
        const QDateTime date = QDateTime::fromString(text, QLatin1String(format));
        if (date.isValid()) return date;
    }
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    if (time.isValid()) return QDateTime(QDate(1899, 12, 30), time);
    return QDateTime();
}

QString writeStyleItem(const value& v)
{
    switch (v.type()) {
    case value::kind::empty: return QString();
    case value::kind::text: return quote + QString(v.toText()).replace(quote, writeStyleQuoteStandIn) + quote;
    case value::kind::date: return u'#' + v.toDate().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'#';
    case value::kind::integer:
    case value::kind::floating: return v.toText();
    }
    return QString();
}

QString printStyleItem(const value& v) { return v.isNumber() ? Str(v) + u' ' : v.toText(); }

}  // namespace

// ---- reading ----

RecordReader::RecordReader(const QString& path)
    : path_(path)
{
    QFile file(path);
    switch (openRegularFile(file)) {
    case FileOpened::yes: load(file.readAll()); return;
    case FileOpened::cannotOpen: problems_ |= missingFile; return;
    case FileOpened::notRegular: problems_ |= notAFile; return;
    }
}

RecordReader RecordReader::fromBytes(const QByteArray& bytes)
{
    RecordReader reader;
    reader.load(bytes);
    return reader;
}

void RecordReader::load(const QByteArray& bytes)
{
    bool valid = true;
    text_ = decodeCp932(bytes, &valid);
    if (!valid) problems_ |= notCodePage932;
}

bool RecordReader::atLineEnd() const
{
    return !atEnd() && (text_.at(position_) == u'\r' || text_.at(position_) == u'\n');
}

void RecordReader::skipLineEnd()
{
    if (atEnd()) return;
    if (text_.at(position_) == u'\r') {
        ++position_;
        if (!atEnd() && text_.at(position_) == u'\n') ++position_;
    } else if (text_.at(position_) == u'\n') {
        ++position_;
    }
}

void RecordReader::skipBlanks()
{
    while (!atEnd() && isBlank(text_.at(position_))) ++position_;
}

// After a value: anything up to the next comma or line end is dropped, and that
// delimiter is taken too.
void RecordReader::skipToDelimiter()
{
    while (!atEnd() && text_.at(position_) != u',' && !atLineEnd()) ++position_;
    if (atEnd()) return;
    if (text_.at(position_) == u',')
        ++position_;
    else
        skipLineEnd();
}

value RecordReader::readValue()
{
    if (atEnd()) {
        problems_ |= shortFile;
        return value();
    }
    skipBlanks();
    if (atEnd()) return value();
    const QChar first = text_.at(position_);
    if (atLineEnd()) {
        skipLineEnd();
        return value();
    }
    if (first == u',') {
        ++position_;
        return value();
    }
    if (first == quote) return readQuoted();
    if (first == u'#') return readDate();
    return readUnquoted();
}

value RecordReader::readQuoted()
{
    const qsizetype start = position_ + 1;
    const qsizetype close = text_.indexOf(quote, start);
    if (close < 0) {
        problems_ |= unclosedQuote;
        position_ = text_.size();
        return value(text_.mid(start));
    }
    position_ = close + 1;
    skipToDelimiter();
    return value(text_.mid(start, close - start));
}

value RecordReader::readDate()
{
    qsizetype end = position_ + 1;
    while (end < text_.size() && text_.at(end) != u'#' && text_.at(end) != u'\r' && text_.at(end) != u'\n') ++end;
    if (end >= text_.size() || text_.at(end) != u'#') return readUnquoted();
    const QString inside = text_.mid(position_ + 1, end - position_ - 1).trimmed();
    const QDateTime date = parseDate(inside);
    if (!date.isValid()) return readUnquoted();
    position_ = end + 1;
    skipToDelimiter();
    return value(date);
}

value RecordReader::readUnquoted()
{
    qsizetype end = position_;
    while (end < text_.size() && text_.at(end) != u',' && text_.at(end) != u'\r' && text_.at(end) != u'\n') ++end;
    const QString field = text_.mid(position_, end - position_);
    const qsizetype blank = field.indexOf(u' ');
    const QString head = blank < 0 ? field : field.left(blank);
    if (blank >= 0 && readsAsNumber(head) && !readsAsNumber(field)) {
        // A number ends at a blank: the next value may follow on the same line.
        position_ += head.size();
        skipBlanks();
        if (!atEnd() && (text_.at(position_) == u',' || atLineEnd())) skipToDelimiter();
        return numberFromText(head.trimmed());
    }
    position_ = end;
    skipToDelimiter();
    const QString trimmed = field.trimmed();
    if (readsAsNumber(trimmed)) return numberFromText(trimmed);
    QString text = field;
    while (!text.isEmpty() && isBlank(text.back())) text.chop(1);
    return value(text);
}

QString RecordReader::readLine()
{
    if (atEnd()) {
        problems_ |= shortFile;
        return QString();
    }
    const qsizetype start = position_;
    while (!atEnd() && !atLineEnd()) ++position_;
    const QString line = text_.mid(start, position_ - start);
    skipLineEnd();
    return line;
}

double RecordReader::readNumber(double fallback)
{
    const bool wasAtEnd = atEnd();
    const value v = readValue();
    if (wasAtEnd) return fallback;
    if (!v.isNumeric()) {
        problems_ |= wrongKind;
        return fallback;
    }
    return v.toDouble();
}

qint64 RecordReader::readInteger(qint64 fallback)
{
    const bool wasAtEnd = atEnd();
    const value v = readValue();
    if (wasAtEnd) return fallback;
    bool ok = false;
    const qint64 number = v.isNumeric() ? v.toInteger(&ok) : 0;
    if (!ok) {
        problems_ |= wrongKind;
        return fallback;
    }
    return number;
}

QString RecordReader::readText(const QString& fallback)
{
    const bool wasAtEnd = atEnd();
    const value v = readValue();
    if (wasAtEnd) return fallback;
    if (v.isDate()) {
        problems_ |= wrongKind;
        return fallback;
    }
    return v.toText();
}

// ---- writing ----

QString writeStyleText(const QList<value>& values)
{
    QStringList items;
    for (const value& v : values) items << writeStyleItem(v);
    return items.join(u',');
}

QString printStyleText(const QList<value>& values)
{
    QString line;
    for (const value& v : values) line += printStyleItem(v);
    return line;
}

RecordWriter::RecordWriter(QString path, openMode mode)
    : path_(std::move(path))
    , mode_(mode)
{
}

void RecordWriter::writeLine(const QList<value>& values) { text_ += writeStyleText(values) + lineEnd; }

void RecordWriter::printLine(const QList<value>& values) { text_ += printStyleText(values) + lineEnd; }

QByteArray RecordWriter::bytes() const { return encodeCp932(text_); }

bool RecordWriter::commit()
{
    const QByteArray content = bytes();
    if (mode_ == append) {
        QFile file(path_);
        const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append)
            && file.write(content) == content.size() && file.flush();
        if (!written) error_ = file.errorString();
        return written;
    }
    return writeFileReplacing(path_, content, &error_);
}

}  // namespace n7v
