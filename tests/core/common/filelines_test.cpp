// The lines of a file read a block at a time: the lines PlainLines finds in the
// whole file, wherever the blocks end.
#include "core/common/filelines.h"
#include "core/common/plainlines.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace n7v;

namespace {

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

struct LinesCase {
    const char* name;
    QByteArray content;
};

class BlockLines : public ::testing::TestWithParam<LinesCase> { };

// Block sizes put a block's end before, between and after a CR and its LF, and
// inside a line longer than a block.
TEST_P(BlockLines, AreTheLinesOfTheWholeFile)
{
    const LinesCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("allsegettime.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();
    for (const qsizetype blockbytes : {1, 2, 3, 4, 7, 64 * 1024}) {
        FileLines lines(path, blockbytes);
        EXPECT_TRUE(lines.opened());
        EXPECT_EQ(linesof(lines), linesinone(c.content)) << blockbytes;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BlockLines,
    ::testing::Values(LinesCase{"CrLf", "1\r\n22\r\n333\r\n"}, LinesCase{"EveryLineEnd", "a\r\nb\nc\rd\r\n\r\ne"},
        LinesCase{"CrAtTheEnd", "a\r\nb\r"}, LinesCase{"CrCr", "a\r\r\nb"}, LinesCase{"EmptyLinesOnly", "\r\n\n\r"},
        LinesCase{"LongerThanABlock", "\"0123456789\"\r\n\"ab\"\r\n"}, LinesCase{"Empty", ""}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST(BlockLinesOfNoFile, AreNone)
{
    QTemporaryDir dir;
    QByteArrayView line;
    FileLines missing(dir.filePath(QStringLiteral("missing.dat")));
    EXPECT_FALSE(missing.opened());
    EXPECT_FALSE(missing.next(line));
    FileLines folder(dir.path());
    EXPECT_FALSE(folder.opened());
    EXPECT_FALSE(folder.next(line));
}

}  // namespace
