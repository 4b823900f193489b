// The first lines of a file, read without reading the rest: what a reader of the
// first rows of a long record file is given.
#include "core/common/fileops.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace n7v;

namespace {

struct LinesCase {
    const char* name;
    QByteArray content;
    qint64 lines;
    QByteArray expected;
};

class FirstLines : public ::testing::TestWithParam<LinesCase> { };

TEST_P(FirstLines, EndAtTheLineEndAskedFor)
{
    const LinesCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("allsegettime.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();
    EXPECT_EQ(readregularlines(path, c.lines), std::optional<QByteArray>(c.expected));
}

// Reads are made in 64 KiB pieces: line ends on either side of a piece's edge.
const QByteArray firstPiece = QByteArray(64 * 1024 - 2, 'x') + "\r\n";
const QByteArray acrossPieces = QByteArray(64 * 1024 - 1, 'x') + "\r\n";

INSTANTIATE_TEST_SUITE_P(Files, FirstLines,
    ::testing::Values(LinesCase{"FewerThanTheFileHas", "1\r\n2\r\n3\r\n", 2, "1\r\n2\r\n"},
        LinesCase{"AsManyAsTheFileHas", "1\r\n2\r\n3\r\n", 3, "1\r\n2\r\n3\r\n"},
        LinesCase{"MoreThanTheFileHas", "1\r\n2\r\n", 5, "1\r\n2\r\n"},
        LinesCase{"ALastLineWithoutItsEnd", "1\n2\n3", 5, "1\n2\n3"}, LinesCase{"None", "1\r\n2\r\n", 0, ""},
        LinesCase{"AnEmptyFile", "", 3, ""}, LinesCase{"EndingAPiece", firstPiece + "2\r\n", 1, firstPiece},
        LinesCase{"EndingAfterAPiecesEdge", acrossPieces + "2\r\n", 1, acrossPieces},
        LinesCase{"InTheSecondPiece", firstPiece + "2\r\n3\r\n", 2, firstPiece + "2\r\n"}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST(FirstLinesOfNoFile, AreNothing)
{
    QTemporaryDir dir;
    EXPECT_EQ(readregularlines(dir.filePath(QStringLiteral("missing.dat")), 3), std::nullopt);
    EXPECT_EQ(readregularlines(dir.path(), 3), std::nullopt);
}

}  // namespace
