// Why a file could not be read or written, as the windows and the start-up box say it:
// in Japanese whatever the system's own words are.
#include "core/common/fileops.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cerrno>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

struct ErrorCase {
    const char* name;
    int errorNumber;
    const char* words;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class FileErrorText : public testing::TestWithParam<ErrorCase> { };

TEST_P(FileErrorText, NamesTheCommonCausesInJapanese)
{
    EXPECT_EQ(fileerrortext(GetParam().errorNumber), QString::fromUtf8(GetParam().words));
}

const ErrorCase errorCases[] = {
    {"NoSpace", ENOSPC, "ディスクの空き容量が足りません"},
    {"QuotaReached", EDQUOT, "ディスクの空き容量が足りません"},
    {"NoPermission", EACCES, "読み書きする権限がありません"},
    {"OperationNotPermitted", EPERM, "読み書きする権限がありません"},
    {"ReadOnly", EROFS, "読み取り専用の場所なので書き込めません"},
    {"Missing", ENOENT, "ファイルまたはフォルダが見つかりません"},
    {"NotAFolder", ENOTDIR, "途中の名前がフォルダではありません"},
    {"IsAFolder", EISDIR, "ファイルではなくフォルダです"},
    {"LinksInALoop", ELOOP, "リンクをたどる回数が多すぎます（リンクが循環しているかもしれません）"},
    {"TooManyLinks", EMLINK, "リンクの数が多すぎます"},
    {"TooManyOpenFiles", EMFILE, "同時に開いているファイルが多すぎます"},
    {"TooManyOpenFilesInTheSystem", ENFILE, "同時に開いているファイルが多すぎます"},
    {"AnyOtherCause", EIO, "ファイルを読み書きできませんでした（エラー番号 5）"},
    {"NoCauseGiven", 0, "ファイルを読み書きできませんでした"},
};

INSTANTIATE_TEST_SUITE_P(Rows, FileErrorText, testing::ValuesIn(errorCases),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// No cause the system can report comes out in the system's English.
TEST(FileErrorText, HasNoLatinLettersForAnyCause)
{
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    for (int errorNumber = 0; errorNumber <= 200; ++errorNumber)
        EXPECT_FALSE(fileerrortext(errorNumber).contains(latin)) << errorNumber;
}

TEST(FileError, PutsThePathBeforeTheCause)
{
    EXPECT_EQ(fileerror(u"data/setting/mini.ini"_s, EROFS),
        u"data/setting/mini.ini: 読み取り専用の場所なので書き込めません"_s);
}

}  // namespace
}  // namespace n7v
