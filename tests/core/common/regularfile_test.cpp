// What a reader opens of what the player or a damaged data tree can name, and how
// much of it it takes: a regular file (or a link to one), read to one byte past its
// limit at most whatever its size said; anything else refused at once, unread.
#include "core/common/fileops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace n7v;
using namespace Qt::StringLiterals;

namespace {

struct Named {
    const char* name;
    std::function<void(const QString& path)> make;  // puts it at `path`
    FileOpened opened;
};

void PrintTo(const Named& named, std::ostream* os) { *os << named.name; }

std::function<void(const QString&)> linkto(const QString& target)
{
    return [target](const QString& path) { ASSERT_TRUE(QFile::link(target, path)); };
}

void writeabc(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
}

class OpenedAsRegular : public ::testing::TestWithParam<Named> { };

TEST_P(OpenedAsRegular, OnlyWhenItIs)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"allkeiken.ini"_s);
    GetParam().make(path);
    QFile file(path);
    EXPECT_EQ(openregularfile(file), GetParam().opened);
    EXPECT_EQ(readregularfile(path, 3),
        GetParam().opened == FileOpened::yes ? std::optional(QByteArray("abc")) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenedAsRegular,
    ::testing::Values(Named{"RegularFile", writeabc, FileOpened::yes},
        Named{"LinkToARegularFile",
            [](const QString& path) {
                writeabc(path + u".real"_s);
                linkto(path + u".real"_s)(path);
            },
            FileOpened::yes},
        Named{"Missing", [](const QString&) {}, FileOpened::cannotOpen},
        Named{"DanglingLink", linkto(u"nowhere"_s), FileOpened::cannotOpen},
        Named{"LoopOfLinks", linkto(u"allkeiken.ini"_s), FileOpened::cannotOpen},
        Named{"Folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, FileOpened::notRegular},
        // It would wait for a writer for ever if it were opened.
        Named{"Fifo", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
            FileOpened::notRegular},
        Named{"LinkToADevice", linkto(u"/dev/zero"_s), FileOpened::notRegular},
        // Regular and empty by their sizes; the first hands out bytes without end.
        Named{"LinkToAKernelFileWithoutEnd", linkto(u"/proc/self/pagemap"_s), FileOpened::notRegular},
        Named{"LinkToAKernelFileOfText", linkto(u"/proc/self/status"_s), FileOpened::notRegular}),
    [](const ::testing::TestParamInfo<Named>& info) { return std::string(info.param.name); });

// A file that says it is empty and is not, as a kernel's file does, stood in for by
// a pipe that holds eight bytes: read whole within a limit of eight, and no further
// than one byte past a limit of six.
TEST(ReadWithin, StopsOneBytePastTheLimitWhateverTheSizeSaid)
{
    for (const qint64 limit : {8, 6}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::write(ends[1], "abcdefgh", 8), 8);
        ::close(ends[1]);
        QFile pipe;
        ASSERT_TRUE(pipe.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        ASSERT_EQ(pipe.size(), 0);
        const std::optional<QByteArray> read = readwithin(pipe, limit);
        EXPECT_EQ(read, limit == 8 ? std::optional(QByteArray("abcdefgh")) : std::nullopt) << limit;
        EXPECT_EQ(pipe.readAll(), limit == 8 ? QByteArray() : QByteArray("h")) << limit;
    }
}

}  // namespace
