#pragma once
// Reading the lines of the record files in the form the game itself writes them,
// straight from their bytes: a plain number, a quoted text, a date between number
// signs, or a row of such values separated by commas. Numbers and dates are plain
// ASCII and need no code page; texts are decoded once for each distinct text.
//
//   PlainLines lines(bytes);
//   QByteArrayView line;
//   while (lines.next(line)) {
//       double seconds = 0;
//       if (!plainnumber(line, seconds)) return readTheSlowWay();   // any other form
//   }
//
// Every function refuses what the game does not write (an exponent with "d", a plus
// sign, a quote inside a quoted text, bytes outside code page 932...); a reader
// then reads the file with RecordReader, which takes every form the runtime took.
// For the lines these functions accept, the two give the same values.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringDecoder>

#include <functional>
#include <stop_token>

namespace n7v {

// The lines of a file's bytes without their line ends (CR LF, LF or CR).
class PlainLines {
public:
    explicit PlainLines(QByteArrayView bytes)
        : bytes_(bytes)
    {
    }
    // False past the last line. A file that ends with a line end has no empty line after it.
    bool next(QByteArrayView& line);
    // Where the next line begins.
    qsizetype position() const { return position_; }

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

// One field of a line: blanks around it allowed, as the runtime allows them.
bool plainnumber(QByteArrayView field, double& number);
// Up to 15 digits with an optional minus sign: larger or fractional numbers are refused.
bool plaininteger(QByteArrayView field, qint64& number);
// #yyyy-mm-dd hh:mm:ss#, a local date and time.
bool plaindate(QByteArrayView field, QDateTime& date);
// The same without the number signs.
bool writtendatetime(QByteArrayView text, QDateTime& date);
// "text" with no quote inside; `inside` is the text between the quotes.
bool plainquoted(QByteArrayView field, QByteArrayView& inside);

// Splits a line at its commas, a quoted text being one field even with commas inside.
// False when a quote is not closed right before a comma or the line end.
bool plainfields(QByteArrayView line, QByteArrayView* fields, qsizetype count);

// Decodes the code page 932 texts of one file, each distinct text once, so that the
// rows that share a text (a level name, an accuracy) share one string.
class PlainTexts {
public:
    PlainTexts();
    // False when the bytes are not code page 932.
    bool text(QByteArrayView bytes, QString& text);

private:
    QHash<QByteArray, QString> decoded_;
    QStringDecoder decoder_;  // made once: making a converter costs more than a short text
};

// Reads lines 1 .. count of `bytes` (as PlainLines splits them) in blocks of about
// `blockbytes` side by side, each block on a thread of its own with texts of its
// own: `parse` gets a line, its index from 0 and the block's texts, and may run on
// any thread. False when a line is refused or the bytes hold fewer lines; the lines
// after `count` are not looked at. Once `stop` is asked no block reads another
// line, and the result is false.
using PlainLineParser = std::function<bool(QByteArrayView line, qsizetype index, PlainTexts& texts)>;
bool parselinesinblocks(QByteArrayView bytes, qsizetype count, qsizetype blockbytes, const PlainLineParser& parse,
    const std::stop_token& stop = {});

}  // namespace n7v
