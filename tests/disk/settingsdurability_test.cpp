// The order in which a settings file (or any file written whole) reaches the
// disk: a power cut at any instant must leave its old content or its new one,
// so the new content is written to a temporary, flushed, renamed over the file,
// and the rename itself flushed with the folder.
#include "core/common/recordfile.h"
#include "filecalls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

TEST(SettingsSaveOnDisk, FlushesTheNewContentBeforeItReplacesTheFileAndFlushesTheRename)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"haikei.ini"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("\"old\"\r\n") > 0);
    old.close();

    RecordWriter writer(path);
    writer.writeline({u"new"_s});
    filecalls::startrecording();
    ASSERT_TRUE(writer.commit()) << writer.errorstring().toStdString();
    const std::vector<FileCall> calls = filecalls::stoprecording();

    const std::string file = path.toStdString();
    const std::string folder = QDir::cleanPath(dir.path()).toStdString();
    const auto find = [&](std::size_t from, auto matches) {
        for (std::size_t i = from; i < calls.size(); ++i)
            if (matches(calls[i])) return i;
        return calls.size();
    };
    const std::size_t renamed
        = find(0, [&](const FileCall& c) { return c.kind == FileCall::Rename && c.target == file; });
    ASSERT_LT(renamed, calls.size()) << "the file was not replaced by a rename";
    const std::string temporary = calls[renamed].path;
    for (const FileCall& c : calls) {
        if (c.kind == FileCall::Open && (c.flags & (O_WRONLY | O_RDWR))) {
            EXPECT_EQ(c.path, temporary) << "a file other than the temporary was opened for writing";
        }
    }
    const std::size_t written
        = find(0, [&](const FileCall& c) { return c.kind == FileCall::Write && c.path == temporary; });
    const std::size_t flushed
        = find(written, [&](const FileCall& c) { return c.kind == FileCall::Sync && c.path == temporary; });
    EXPECT_LT(written, renamed) << "nothing was written to the temporary";
    EXPECT_LT(flushed, renamed) << "the temporary was renamed over the file before it was flushed";
    const std::size_t folderFlushed = find(renamed, [&](const FileCall& c) {
        return c.kind == FileCall::Sync && QDir::cleanPath(QString::fromStdString(c.path)).toStdString() == folder;
    });
    EXPECT_LT(folderFlushed, calls.size()) << "the rename was not flushed with its folder";
}

}  // namespace
}  // namespace n7v
