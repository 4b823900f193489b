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
// Reading (the whole file is read when the reader is made; reading never fails,
// it returns what it can and records the problems):
//
//   RecordReader in("data/setting/windowsiti.ini");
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
#include "core/common/value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>

namespace n7v {

class RecordReader {
public:
    enum problem {
        missingFile = 1,  // the file could not be opened
        notCodePage932 = 2,  // bytes that are not code page 932 (decoded as U+FFFD)
        shortFile = 4,  // a read past the end (the fallback was returned)
        wrongKind = 8,  // a typed read met another kind of value (the fallback was returned)
        unclosedQuote = 16,  // a quoted text without its closing quote (read to the end)
        notAFile = 32,  // a folder, a FIFO or a device: refused without being opened
        tooLong = 64,  // a text longer than its field allows (the caller took its fallback)
        outOfRange = 128,  // a number beyond what its field allows (the caller took its fallback)
    };

    explicit RecordReader(const QString& path);
    static RecordReader frombytes(const QByteArray& bytes);

    value readvalue();
    QString readline();
    // Typed reads: the fallback when the file is short, the value empty or of another kind.
    double readnumber(double fallback);
    qint64 readinteger(qint64 fallback);  // a float rounds, halves to even
    QString readtext(const QString& fallback);  // a number gives its plain text

    bool atend() const { return position_ >= text_.size(); }
    bool ok() const { return problems_ == 0; }
    // False when nothing could be read: the file is missing or not a file.
    bool opened() const { return !(problems_ & (missingFile | notAFile)); }
    bool wasshort() const { return problems_ & shortFile; }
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
    value readquoted();
    value readdate();
    value readunquoted();

    QString path_;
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
