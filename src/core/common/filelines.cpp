#include "core/common/filelines.h"

#include "core/common/fileops.h"

#include <algorithm>

namespace n7v {

FileLines::FileLines(const QString& path, qsizetype blockbytes)
    : file_(path)
    , blockbytes_(blockbytes)
{
    opened_ = openregularfile(file_) == FileOpened::yes;
    atend_ = !opened_;
}

bool FileLines::next(QByteArrayView& line)
{
    qsizetype end = position_;
    QByteArrayView bytes(buffer_);
    for (;;) {
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        // A CR at the end of the block may have its LF in the next one.
        const bool ended = end < bytes.size() && (bytes[end] == '\n' || end + 1 < bytes.size() || atend_);
        if (ended || atend_) break;
        end -= position_;  // where the search goes on once the block is in
        readblock();
        bytes = buffer_;
    }
    if (position_ >= bytes.size()) return false;
    line = bytes.sliced(position_, end - position_);
    position_ = end;
    if (end == bytes.size()) return true;
    ++position_;
    if (bytes[end] == '\r' && position_ < bytes.size() && bytes[position_] == '\n') ++position_;
    return true;
}

void FileLines::readblock()
{
    buffer_.remove(0, position_);
    position_ = 0;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + blockbytes_);
    const qint64 read = file_.read(buffer_.data() + kept, blockbytes_);
    buffer_.resize(kept + std::max<qint64>(read, 0));
    atend_ = read <= 0;
}

}  // namespace n7v
