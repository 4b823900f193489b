#pragma once
// The text record files every settings and record file is made of: code page
// 932, CR LF line ends (CR LF and LF both read), values in the runtime's two
// line styles.
//
// Writing (nothing reaches the disk before commit; a rewrite goes through a
// temporary file and a rename, so a failure never leaves half a file):
//
//   RecordWriter out(folder + "temp.dat");
//   out.writeline({12.5});                  // write style: 12.5
//   out.writeline({u"Ｃ級"_qs, 3, date});  // "Ｃ級",3,#2004-01-15 21:03:44#
//   out.printline({0});                     // print style: " 0 "
//   out.printline({u"text"_qs});            // text
//   out.printline({});                      // empty line
//   if (!out.commit()) report(out.errorstring());
//
//   RecordWriter history(path, RecordWriter::append);   // only the history file appends
//
// Write style: values separated by commas; a text in double quotes (a " inside
// becomes ”); a number as plain text with at most 15 significant digits; a date
// as #yyyy-mm-dd hh:mm:ss#; the empty value as nothing. Print style: values
// with nothing between them; a number as its Str text and one trailing blank;
// a text raw.
//
// Reading (the file, or as much of it as the values asked for can span, is read
// when the reader is made; reading never fails, it returns what it can and records
// the problems):
//
//   RecordReader in("data/setting/windowsiti.ini");   // within smallFileLimits
//   RecordReader rows(path, rankingFileLimits);       // a file that grows with play
//   double top = in.readnumber(0);          // fallback when missing or not a number
//   value any = in.readvalue();
//   QString line = in.readline();
//   if (in.atend()) ...
//   if (!in.ok()) ... in.problems() & RecordReader::shortFile ...
//
// Values follow one another regardless of line ends; blanks before a value are
// skipped; a quoted text runs to the next quote; another value ends at a comma or
// line end, and an unquoted number also at a blank (so " 1  2  3 " gives three
// numbers); an empty line or field is the empty value; #...# is a date.
//
// A file larger than its limit is refused unread, or one byte past it should it have
// grown since it was opened (tooLarge); a value, or a line read whole, longer than
// the limit of a line stops the reading there (tooLong), so that no text of a damaged
// file reaches a window however long it is.
#include "core/common/fileops.h"
#include "core/common/value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <limits>

namespace n7v {

// The small files the game rewrites whole: the settings files, the password file,
// a mode's totals, status numbers and last game (allkeiken.ini, statusnumber.dat,
// temp.dat). The largest a window writes, the custom-word settings with both paths
// and all sixty level names at their longest (settingsPathLimit, settingsTextLimit),
// is some 41 KB; the totals, the status numbers and the last game a few hundred
// bytes at most. 1 MB is some twenty-five times the largest, and no more than a
// window should wait on: these files are read on the window's thread, and one of
// 1 MB takes some 0.04 s on a busy machine, where one of 8 MB took up to a second
// (bench/largefiles_bench.cpp, LargestSmallFile). A line is held to no less: a
// settings field longer than its own limit reads as damaged and takes its default
// while the fields after it are still read.
inline constexpr FileLimits smallFileLimits{qint64(1) << 20, qsizetype(1) << 20};

class RecordReader {
public:
    enum problem {
        missingFile = 1,  // the file could not be opened
        notCodePage932 = 2,  // bytes that are not code page 932 (decoded as U+FFFD)
        shortFile = 4,  // a read past the end (the fallback was returned)
        wrongKind = 8,  // a typed read met another kind of value (the fallback was returned)
        unclosedQuote = 16,  // a quoted text without its closing quote (read to the end)
        notAFile = 32,  // a folder, a FIFO or a device: refused without being opened
        tooLong = 64,  // a text longer than its field allows (the caller took its fallback) or a line (reading stopped)
        outOfRange = 128,  // a number beyond what its field allows (the caller took its fallback)
        tooLarge = 256,  // larger than the reader's limit: refused unread, or once the reading passed it
    };

    // A reader that takes no more than `values` values reads no more of the file than
    // they can span while its lines keep within their limit: the blanks before a
    // value, the value and what follows it up to its delimiter, each at most a line.
    // What lies beyond could only be read as damage, and a file far longer than the
    // rows asked of it is not read through.
    static constexpr qint64 allValues = std::numeric_limits<qint64>::max();
    explicit RecordReader(const QString& path, FileLimits limits = smallFileLimits, qint64 values = allValues);
    static RecordReader frombytes(const QByteArray& bytes);

    value readvalue();
    QString readline();
    // Typed reads: the fallback when the file is short, the value empty or of another kind.
    double readnumber(double fallback);
    qint64 readinteger(qint64 fallback);  // a float rounds, halves to even
    QString readtext(const QString& fallback);  // a number gives its plain text

    bool atend() const { return position_ >= text_.size(); }
    bool ok() const { return problems_ == 0; }
    // False when nothing could be read: the file is missing, not a file or too large.
    bool opened() const { return !(problems_ & (missingFile | notAFile | tooLarge)); }
    bool wasshort() const { return problems_ & shortFile; }
    // Every read found its value: the file was there, was read whole and did not end
    // early. What a reader that takes odd values as they come still needs.
    bool complete() const { return opened() && !(problems_ & (shortFile | tooLong)); }
    int problems() const { return problems_; }
    const QString& path() const { return path_; }
    // Readers that check what they read note what they refused.
    void noteproblem(problem found) { problems_ |= found; }

private:
    RecordReader() = default;
    void load(const QByteArray& bytes);
    bool atlineend() const;
    void skiplineend();
    void skipblanks();
    void skiptodelimiter();
    bool isdelimiter(qsizetype at) const;
    // False, and the reading stopped, for a text from `start` to `end` longer than a line may be.
    bool fitsline(qsizetype start, qsizetype end);
    value readquoted();
    value readdate();
    value readunquoted();

    QString path_;
    // A line of so many bytes decodes to as many characters at most, so the limit
    // counted in characters refuses no line that the limit in bytes allows.
    qsizetype linelimit_ = std::numeric_limits<qsizetype>::max();
    QString text_;
    qsizetype position_ = 0;
    int problems_ = 0;
};

class RecordWriter {
public:
    enum OpenMode { rewrite, append };

    explicit RecordWriter(QString path, OpenMode mode = rewrite);

    void writeline(std::initializer_list<value> values) { writeline(QList<value>(values)); }
    void writeline(const QList<value>& values);
    void printline(std::initializer_list<value> values) { printline(QList<value>(values)); }
    void printline(const QList<value>& values);

    // Writes the lines to disk; false (with errorstring) when that failed, in
    // which case a rewritten file keeps its old content.
    bool commit();
    QString errorstring() const { return error_; }
    QByteArray bytes() const;

private:
    QString path_;
    OpenMode mode_;
    QString text_;
    QString error_;
};

// The text of one line without its line end, for tests and callers that build lines.
QString writestyletext(const QList<value>& values);
QString printstyletext(const QList<value>& values);

}  // namespace n7v
