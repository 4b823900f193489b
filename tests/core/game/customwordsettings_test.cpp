/*
 * Tests countjisaku, which counts the kana of a word file read as the game reads it. Also tests
 * the checks that turn a typed level interval or clear count into the value to save. The count
 * must refuse, with a message, any file the game could not read, any non-regular file without
 * blocking, too many words, and a total too large for a clear count. The level interval is clamped
 * to 1..169: it is stored as a number when clamped and as the typed text when already in range.
 * The clear count keeps only whole numbers from 1 to 32767.
 */
#include "core/common/codepage.h"
#include "core/game/customwordsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

class CountJisaku : public ::testing::Test {
protected:
    // Writes into the temporary folder under one fixed name, truncating any earlier file, and
    // returns the path; the QFile closes when it leaves scope, before the path is used.
    QString wordfile(const QByteArray& bytes)
    {
        const QString path = dir.filePath(u"words.txt"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // Each test has its own folder, and QTemporaryDir removes it with its files when the fixture
    // is destroyed.
    QTemporaryDir dir;
};

// あい・う, - (display えお) and か/き: 3 + 2 + 2 kana.
const QString threewords = u"あいう\r\nあい・う\r\nえお\r\n-\r\nかき\r\nか/き\r\n\r\nあとの行\r\n"_s;

TEST_F(CountJisaku, CountsOnePassWithAndWithoutSeparators)
{
    // Lines after the empty line, here あとの行, are not counted.
    const QString path = wordfile(encodecp932(threewords));
    const JisakuCount separated = countjisaku(path, true);
    EXPECT_TRUE(separated.ok) << separated.message.toStdString();
    // 9 with separators, against the 7 kana alone.
    EXPECT_EQ(separated.count, 9);
    EXPECT_EQ(countjisaku(path, false).count, 7);
}

TEST_F(CountJisaku, ReadsTheFileAsTheGameDoes)
{
    // Keeps the text up to and including the CRLF before the empty line, so the list stops at the
    // last reading's line end, with no empty line and nothing after it.
    const QString wordsonly = threewords.left(threewords.indexOf(u"\r\n\r\n"_s) + 2);
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"UTF-8", threewords.toUtf8()},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + threewords.toUtf8()},
        {"no closing empty line", encodecp932(wordsonly)},
    };
    // Every encoding and ending must reach the same count of 9.
    for (const auto& row : rows) {
        const JisakuCount counted = countjisaku(wordfile(row.bytes), true);
        EXPECT_TRUE(counted.ok) << row.name << ": " << counted.message.toStdString();
        EXPECT_EQ(counted.count, 9) << row.name;
    }
}

TEST_F(CountJisaku, FilesTheGameCannotReadGiveAMessage)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"display without reading", encodecp932(u"ねこ\r\n"_s)},
        {"no words", "\r\n"},
        {"empty file", ""},
        {"neither UTF-8 nor code page 932", "\xFF\xFE\x80\r\n-\r\n\r\n"},
        {"larger than a word file can be", QByteArray(9 * 1024 * 1024, 'a')},
    };
    // Only the presence of a message is checked, not its wording; the 9 MB row is larger than a
    // word file may be.
    for (const auto& row : rows) {
        const JisakuCount counted = countjisaku(wordfile(row.bytes), true);
        EXPECT_FALSE(counted.ok) << row.name;
        EXPECT_FALSE(counted.message.isEmpty()) << row.name;
    }
    // A missing file must be named in its own message.
    const JisakuCount missing = countjisaku(dir.filePath(u"none.txt"_s), true);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(u"none.txt"_s));
}

// A pipe with no writer, a device that never ends and a folder are refused at once:
// the count never blocks or reads without end.
TEST_F(CountJisaku, NonRegularFilesAreRefusedWithoutReading)
{
    const QString fifo = dir.filePath(u"words.fifo"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // dir.path() is a folder, the third kind of non-regular path refused.
    for (const QString& path : {fifo, u"/dev/zero"_s, dir.path()}) {
        const JisakuCount counted = countjisaku(path, true);
        EXPECT_FALSE(counted.ok) << path.toStdString();
        EXPECT_FALSE(counted.message.isEmpty()) << path.toStdString();
    }
}

TEST_F(CountJisaku, MoreWordsThanTheGameTakesGiveAMessage)
{
    QString text;
    // 5001 words of one kana each: the total of 5001 is well within 32767, so the refusal comes
    // from the number of words.
    for (int i = 0; i < 5001; ++i) text += u"か\r\n-\r\n"_s;
    EXPECT_FALSE(countjisaku(wordfile(encodecp932(text + u"\r\n"_s)), false).ok);
}

TEST_F(CountJisaku, ACountBeyondTheLargestClearCountIsRefused)
{
    // 5000 words of seven kana: 35000, more than a clear count can hold.
    QString text;
    // The refusal comes from 7 × 5000 = 35000 exceeding the clear count, and the message quotes
    // that total.
    for (int i = 0; i < 5000; ++i) text += u"かきくけこさし\r\n-\r\n"_s;
    const JisakuCount counted = countjisaku(wordfile(encodecp932(text + u"\r\n"_s)), false);
    EXPECT_FALSE(counted.ok);
    EXPECT_TRUE(counted.message.contains(u"35000"_s));
}

// typed is the text entered; saved is the value expected to be stored, or nullopt when the text is
// refused.
struct SavedCase {
    const char* name;
    const char16_t* typed;
    std::optional<value> saved;
};

class LevelInterval : public ::testing::TestWithParam<SavedCase> { };

TEST_P(LevelInterval, ClampsNumbersAndRefusesOtherTexts)
{
    const std::optional<value> saved = savedlevelkankaku(QString::fromUtf16(GetParam().typed));
    ASSERT_EQ(saved.has_value(), GetParam().saved.has_value());
    if (!saved) return;
    // The type is compared as well as the text, because 169 saved as a number and 169 kept as text
    // print alike.
    EXPECT_EQ(saved->type(), GetParam().saved->type());
    EXPECT_EQ(saved->totext(), GetParam().saved->totext());
}

// Traced: 200 and 1e300 clamp down to 169, and 0 and 0.5 clamp up to 1, all saved as numbers. 12
// and 169 are in range and saved as the typed text. Empty text, letters, and a number followed by
// another character are refused.
INSTANTIATE_TEST_SUITE_P(Texts, LevelInterval,
    ::testing::Values(SavedCase{"AboveTheTopBecomes169Bare", u"200", value(169)},
        SavedCase{"ZeroBecomes1Bare", u"0", value(1)}, SavedCase{"FractionBelowOne", u"0.5", value(1)},
        SavedCase{"InRangeStaysText", u"12", value(u"12"_s)}, SavedCase{"TopItself", u"169", value(u"169"_s)},
        SavedCase{"Huge", u"1e300", value(169)}, SavedCase{"Empty", u"", std::nullopt},
        SavedCase{"NotANumber", u"abc", std::nullopt}, SavedCase{"NumberThenText", u"12字", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class ClearCountText : public ::testing::TestWithParam<SavedCase> { };

// Only the text is compared here, so these cases leave the type of the saved value open.
TEST_P(ClearCountText, OnlyWholeNumbersTheGameTakes)
{
    const std::optional<value> saved = savedjisakumojisuu(QString::fromUtf16(GetParam().typed));
    ASSERT_EQ(saved.has_value(), GetParam().saved.has_value());
    if (saved) {
        EXPECT_EQ(saved->totext(), GetParam().saved->totext());
    }
}

// Range 1 to 32767: 0 and 32768 fall outside it, 12.5 is not whole, and 三百 is not written in
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, ClearCountText,
    ::testing::Values(SavedCase{"Plain", u"300", value(u"300"_s)}, SavedCase{"Largest", u"32767", value(u"32767"_s)},
        SavedCase{"One", u"1", value(u"1"_s)}, SavedCase{"Empty", u"", std::nullopt},
        SavedCase{"Zero", u"0", std::nullopt}, SavedCase{"TooLarge", u"32768", std::nullopt},
        SavedCase{"Fraction", u"12.5", std::nullopt}, SavedCase{"NotANumber", u"三百", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption is Str of level times interval followed by a full-width tilde: 59 × 12 = 708, 59 ×
// 169 = 9971 and 3 × 2.5 = 7.5, each with Str's leading space.
TEST(LevelCaption, StrOfTheThresholdThenTilde)
{
    EXPECT_EQ(levelcaption(0, value(u"12"_s)), u" 0～"_s);
    EXPECT_EQ(levelcaption(59, value(u"12"_s)), u" 708～"_s);
    EXPECT_EQ(levelcaption(59, value(169)), u" 9971～"_s);
    EXPECT_EQ(levelcaption(3, value(u"2.5"_s)), u" 7.5～"_s);
}

}  // namespace
}  // namespace n7v
