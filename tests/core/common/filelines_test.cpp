// The lines of a file read a block at a time: the lines PlainLines finds in the
// whole file, wherever the blocks end, as far as the file and its lines keep
// within their limits.
#include "core/common/filelines.h"
#include "core/common/plainlines.h"
#include "shared/hugefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace n7v;

namespace {

constexpr FileLimits noLimits{qint64(1) << 40, qsizetype(1) << 40};

QList<QByteArray> linesof(FileLines& lines)
{
    QList<QByteArray> seen;
    QByteArrayView line;
    while (lines.next(line)) seen.append(line.toByteArray());
    return seen;
}

QList<QByteArray> linesinone(const QByteArray& bytes)
{
    PlainLines lines(bytes);
    QList<QByteArray> seen;
    QByteArrayView line;
    while (lines.next(line)) seen.append(line.toByteArray());
    return seen;
}

qsizetype longest(const QList<QByteArray>& lines)
{
    qsizetype most = 0;
    for (const QByteArray& line : lines) most = std::max(most, line.size());
    return most;
}

QString filewith(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath(QStringLiteral("allsegettime.dat"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

struct LinesCase {
    const char* name;
    QByteArray content;
};

class BlockLines : public ::testing::TestWithParam<LinesCase> {
protected:
    // Block sizes put a block's end before, between and after a CR and its LF, and
    // inside a line longer than a block.
    static constexpr qsizetype blocksizes[] = {1, 2, 3, 4, 7, 64 * 1024};
};

TEST_P(BlockLines, AreTheLinesOfTheWholeFile)
{
    const LinesCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = filewith(dir, c.content);
    const QList<QByteArray> whole = linesinone(c.content);
    const FileLimits fitting{c.content.size(), longest(whole)};
    for (const FileLimits limits : {noLimits, fitting}) {
        for (const qsizetype blockbytes : blocksizes) {
            FileLines lines(path, limits, blockbytes);
            EXPECT_TRUE(lines.opened());
            EXPECT_EQ(linesof(lines), whole) << blockbytes;
            EXPECT_FALSE(lines.toolong()) << blockbytes;
        }
    }
}

// A limit one byte short of the longest line hands out the lines before the first
// of them, then stops.
TEST_P(BlockLines, StopAtTheFirstLineOverTheLimit)
{
    const LinesCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = filewith(dir, c.content);
    const QList<QByteArray> whole = linesinone(c.content);
    const qsizetype limit = longest(whole) - 1;
    const auto first
        = std::find_if(whole.begin(), whole.end(), [limit](const QByteArray& line) { return line.size() > limit; });
    const QList<QByteArray> before = whole.first(first - whole.begin());
    for (const qsizetype blockbytes : blocksizes) {
        FileLines lines(path, {noLimits.filebytes, std::max<qsizetype>(limit, 0)}, blockbytes);
        EXPECT_EQ(linesof(lines), limit < 0 ? whole : before) << blockbytes;
        EXPECT_EQ(lines.toolong(), limit >= 0) << blockbytes;  // a file of empty lines has no line too long
        QByteArrayView line;
        EXPECT_FALSE(lines.next(line)) << blockbytes;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BlockLines,
    ::testing::Values(LinesCase{"CrLf", "1\r\n22\r\n333\r\n"}, LinesCase{"EveryLineEnd", "a\r\nb\nc\rd\r\n\r\ne"},
        LinesCase{"CrAtTheEnd", "a\r\nb\r"}, LinesCase{"CrCr", "a\r\r\nb"}, LinesCase{"EmptyLinesOnly", "\r\n\n\r"},
        LinesCase{"LongerThanABlock", "\"0123456789\"\r\n\"ab\"\r\n"},
        LinesCase{"LongestLineFirst", "\"0123456789\"\r\n1\r\n\"0123456789\"\r\n"}, LinesCase{"Empty", ""}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST(BlockLinesOfNoFile, AreNone)
{
    QTemporaryDir dir;
    QByteArrayView line;
    FileLines missing(dir.filePath(QStringLiteral("missing.dat")), noLimits);
    EXPECT_FALSE(missing.opened());
    EXPECT_FALSE(missing.next(line));
    FileLines folder(dir.path(), noLimits);
    EXPECT_FALSE(folder.opened());
    EXPECT_FALSE(folder.next(line));
}

TEST(BlockLinesOfAFileOverItsLimit, AreNone)
{
    QTemporaryDir dir;
    const QString path = filewith(dir, "1\r\n2\r\n");
    QByteArrayView line;
    FileLines over(path, {5, 1});
    EXPECT_TRUE(over.opened());
    EXPECT_FALSE(over.next(line));
    EXPECT_TRUE(over.toolong());
    FileLines atthelimit(path, {6, 1});
    EXPECT_EQ(linesof(atthelimit), (QList<QByteArray>{"1", "2"}));
    EXPECT_FALSE(atthelimit.toolong());

    FileLines grown(path, {6, 1});  // at its limit when opened, over it when read
    QFile more(path);
    ASSERT_TRUE(more.open(QIODevice::Append));
    more.write("3\r\n");
    more.close();
    EXPECT_FALSE(grown.next(line));
    EXPECT_TRUE(grown.toolong());
}

// A gigabyte of zero bytes with no line end after two rows: the rows are read, and
// the reading stops a block past the limit of a line instead of going on to the end.
TEST(BlockLinesBeforeALinelessGigabyte, AreReadAndTheRestIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("allsegettime.dat"));
    fixtures::makehuge(path, qint64(1) << 30, "1\r\n2\r\n");
    const qint64 before = fixtures::bytesread();
    FileLines lines(path, {qint64(2) << 30, 4096});
    QByteArrayView line;
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "1");
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "2");
    EXPECT_FALSE(lines.toolong());  // a reader of two rows never meets the rest
    EXPECT_FALSE(lines.next(line));
    EXPECT_TRUE(lines.toolong());
    EXPECT_LT(fixtures::bytesread() - before, qint64(1) << 20);
}

}  // namespace
