#include "core/common/filelines.h"

#include "core/common/fileops.h"

#include <algorithm>

namespace n7v {

namespace {

// Where the lines of `bytes` known to be whole end: after the last line end, but
// for a CR at the very end, whose LF may come with the next block.
qsizetype wholelinesend(QByteArrayView bytes)
{
    for (qsizetype k = bytes.size() - 1; k >= 0; --k) {
        if (bytes[k] == '\n' || (bytes[k] == '\r' && k + 1 < bytes.size())) return k + 1;
    }
    return 0;
}

}  // namespace

FileLines::FileLines(const QString& path, qsizetype blockbytes)
    : file_(path)
    , blockbytes_(blockbytes)
{
    opened_ = openregularfile(file_) == FileOpened::yes;
    atend_ = !opened_;
}

bool FileLines::next(QByteArrayView& line)
{
    while (!lines_.next(line)) {
        if (atend_) return false;
        readblock();
    }
    return true;
}

void FileLines::readblock()
{
    buffer_.remove(0, whole_);
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + blockbytes_);
    const qint64 read = file_.read(buffer_.data() + kept, blockbytes_);
    buffer_.resize(kept + std::max<qint64>(read, 0));
    atend_ = read <= 0;
    whole_ = atend_ ? buffer_.size() : wholelinesend(buffer_);
    lines_ = PlainLines(QByteArrayView(buffer_).first(whole_));
}

}  // namespace n7v
