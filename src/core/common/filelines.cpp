#include "core/common/filelines.h"

#include <algorithm>

namespace n7v {

namespace {

// Where the lines of `bytes` known to be whole end: after the last line end, but
// for a CR at the very end, whose LF may come with the next block. The bytes before
// `from` hold no line end, so that a line running over many blocks is looked at
// once, not again with every block.
qsizetype wholelinesend(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype k = bytes.size() - 1; k >= from; --k) {
        if (bytes[k] == '\n' || (bytes[k] == '\r' && k + 1 < bytes.size())) return k + 1;
    }
    return 0;
}

}  // namespace

FileLines::FileLines(const QString& path, FileLimits limits, qsizetype blockbytes)
    : file_(path)
    , limits_(limits)
    , blockbytes_(blockbytes)
{
    opened_ = openregularfile(file_) == FileOpened::yes;
    atend_ = !opened_;
    if (opened_ && file_.size() > limits_.filebytes) stop();
}

bool FileLines::next(QByteArrayView& line)
{
    while (!lines_.next(line)) {
        if (atend_) return false;
        readblock();
    }
    if (line.size() <= limits_.linebytes) return true;
    stop();
    return false;
}

void FileLines::readblock()
{
    buffer_.remove(0, whole_);
    // What is kept is the start of a line, perhaps with a CR after it: only that CR
    // can end a line there.
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + blockbytes_);
    // No further than one byte past the file's limit: it may have grown since it was opened.
    const qint64 read
        = file_.read(buffer_.data() + kept, std::min<qint64>(blockbytes_, limits_.filebytes + 1 - taken_));
    buffer_.resize(kept + std::max<qint64>(read, 0));
    taken_ += std::max<qint64>(read, 0);
    if (taken_ > limits_.filebytes) {
        stop();
        return;
    }
    atend_ = read <= 0;
    whole_ = atend_ ? buffer_.size() : wholelinesend(buffer_, std::max<qsizetype>(kept - 1, 0));
    // A line that has grown past its limit is handed out as it is, so that next()
    // stops there, once the lines before it are read, without reading on to its end.
    const qsizetype started = buffer_.size() - whole_ - (buffer_.endsWith('\r') ? 1 : 0);
    if (started > limits_.linebytes) {
        atend_ = true;
        whole_ = buffer_.size();
    }
    lines_ = PlainLines(QByteArrayView(buffer_).first(whole_));
}

void FileLines::stop()
{
    toolong_ = true;
    atend_ = true;
    lines_ = PlainLines(QByteArrayView());
}

}  // namespace n7v
