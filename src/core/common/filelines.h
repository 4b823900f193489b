#pragma once
// The lines of a regular file read a block at a time, so that a reader of a long
// record file holds one block and the row it is at, never the whole file. Lines end
// as PlainLines ends them (CR LF, LF or CR). Each byte is looked at once, and what
// is held stays within a block and the longest line the limits allow.
//
//   FileLines lines(path, rankingFileLimits);
//   QByteArrayView line;   // valid until the next call of next()
//   while (lines.next(line)) parse(line);
//   if (!lines.opened()) ...   // missing, or not a regular file (openregularfile)
//   if (lines.toolong()) ...   // the file or a line beyond its limits: damaged
#include "core/common/fileops.h"
#include "core/common/plainlines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace n7v {

class FileLines {
public:
    static constexpr qsizetype defaultBlockBytes = qsizetype(64) * 1024;

    FileLines(const QString& path, FileLimits limits, qsizetype blockbytes = defaultBlockBytes);

    bool opened() const { return opened_; }
    // False past the last line, when the file could not be opened, and at a line
    // longer than the limit (which is not handed out). A file that ends with a line
    // end has no empty line after it.
    bool next(QByteArrayView& line);
    // The file is larger than its limit (nothing of it was read, or, should it have
    // grown since it was opened, one byte past the limit), or the reading stopped at
    // a line longer than its limit.
    bool toolong() const { return toolong_; }

private:
    // Drops the lines already handed out and adds the next block.
    void readblock();
    void stop();

    QFile file_;
    FileLimits limits_;
    qsizetype blockbytes_;
    bool opened_ = false;
    bool atend_ = false;
    bool toolong_ = false;
    qint64 taken_ = 0;  // the bytes read from the file so far
    QByteArray buffer_;
    qsizetype whole_ = 0;  // the bytes of the buffer that hold whole lines
    PlainLines lines_{QByteArrayView()};  // of those
};

}  // namespace n7v
