// A first start builds each mode folder under a temporary name and renames it
// into place: every file in it, and every folder's entries, reach the disk before
// that rename, so that a power cut after it cannot leave a mode folder in place
// whose files are empty or cut short.
#include "core/game/datatree.h"
#include "filecalls.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

std::string cleaned(const std::string& path) { return QDir::cleanPath(QString::fromStdString(path)).toStdString(); }

TEST(FreshDataTreeOnDisk, FlushesEveryModeFolderBeforeItIsRenamedIntoPlace)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    filecalls::startrecording();
    const bool created = createmissingdatatree().ok();
    const std::vector<FileCall> calls = filecalls::stoprecording();
    QDir::setCurrent(previous);
    ASSERT_TRUE(created);

    const std::string building = "data/tango.building";
    const auto renamed = std::find_if(calls.begin(), calls.end(),
        [&](const FileCall& c) { return c.kind == FileCall::Rename && cleaned(c.path) == building; });
    ASSERT_NE(renamed, calls.end()) << "the mode folder was not renamed into place";
    const auto flushedbefore = [&](const std::string& path) {
        return std::any_of(calls.begin(), renamed,
            [&](const FileCall& c) { return c.kind == FileCall::Sync && cleaned(c.path) == path; });
    };
    int written = 0;
    for (auto call = calls.begin(); call != renamed; ++call) {
        if (call->kind != FileCall::Write || !cleaned(call->path).starts_with(building + '/')) continue;
        ++written;
        EXPECT_TRUE(flushedbefore(cleaned(call->path))) << call->path;
    }
    EXPECT_EQ(written, 17);
    for (const std::string& folder : {building, building + "/seimituhitkanbyourank", building + "/dakenkeyrank"})
        EXPECT_TRUE(flushedbefore(folder)) << folder;
    EXPECT_TRUE(std::any_of(renamed, calls.end(), [](const FileCall& c) {
        return c.kind == FileCall::Sync && cleaned(c.path) == "data";
    })) << "the rename was not flushed with its folder";
}

}  // namespace
}  // namespace n7v
