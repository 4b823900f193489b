#pragma once
// The lines of a regular file read a block at a time, so that a reader of a long
// record file holds one block and the row it is at, never the whole file. Lines end
// as PlainLines ends them (CR LF, LF or CR).
//
//   FileLines lines(path);
//   QByteArrayView line;   // valid until the next call of next()
//   while (lines.next(line)) parse(line);
//   if (!lines.opened()) ...   // missing, or not a regular file (openregularfile)
#include "core/common/plainlines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace n7v {

class FileLines {
public:
    static constexpr qsizetype defaultBlockBytes = qsizetype(64) * 1024;

    explicit FileLines(const QString& path, qsizetype blockbytes = defaultBlockBytes);

    bool opened() const { return opened_; }
    // False past the last line, or when the file could not be opened. A file that
    // ends with a line end has no empty line after it.
    bool next(QByteArrayView& line);

private:
    // Drops the lines already handed out and adds the next block.
    void readblock();

    QFile file_;
    qsizetype blockbytes_;
    bool opened_ = false;
    bool atend_ = false;
    QByteArray buffer_;
    qsizetype whole_ = 0;  // the bytes of the buffer that hold whole lines
    PlainLines lines_{QByteArrayView()};  // of those
};

}  // namespace n7v
