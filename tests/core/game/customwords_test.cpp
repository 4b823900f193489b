/*
 * Tests readcustomwordfile, which turns a word file into pairs of a display line and a reading
 * line, stopping at the first empty line. The fixture writes bytes to words.txt and reads them
 * back. The rows cover encodings, line ends, refusals and their messages, size and line limits at
 * and beyond their edges, files that are not regular, and the kana count over the words read.
 * Every refused row must leave the word list empty and name the file in its message.
 */
#include "core/common/codepage.h"
#include "core/common/datadir_fixture.h"
#include "core/game/customwords.h"

#include <QFile>

#include <sys/stat.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

class CustomWordFileTest : public n7v::testing::InTemporaryDirectory {
protected:
    // Each call overwrites words.txt, so the rows of one test never see each other's file.
    static CustomWordFile readbytes(const QByteArray& bytes)
    {
        writebytes(u"words.txt"_s, bytes);
        return readcustomwordfile(u"words.txt"_s);
    }
};

// Two words: 日本 read as に/ほん, where / becomes the ・ separator, and すし, whose reading line is -,
// read as す・し; the trailing empty line ends the list.
const QString sampleWords = u"日本\r\nに/ほん\r\nすし\r\n-\r\n"_s;

struct EncodingRow {
    const char* name;
    QByteArray bytes;
};

TEST_F(CustomWordFileTest, ReadsUtf8WithAndWithoutMarkAndCodePage932WithOrWithoutTheClosingEmptyLine)
{
    // chopped(2) in the fifth row removes the final CRLF, so the last reading line has no line end
    // at all.
    const EncodingRow rows[] = {
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF" + (sampleWords + u"\r\n"_s).toUtf8()},
        {"UTF-8", (sampleWords + u"\n"_s).toUtf8()},
        {"code page 932", encodecp932(sampleWords + u"\r\n"_s)},
        {"no closing empty line", encodecp932(sampleWords)},
        {"no line end after the last reading", encodecp932(sampleWords.chopped(2))},
        {"lines after the empty line ignored", encodecp932(sampleWords + u"\r\nねこ\r\n"_s)},
    };
    // Every form, whatever its line ends or trailing lines, must give exactly the same two words.
    for (const EncodingRow& row : rows) {
        const CustomWordFile file = readbytes(row.bytes);
        ASSERT_TRUE(file.ok) << row.name << " " << file.message.toStdString();
        ASSERT_EQ(file.words.size(), 2) << row.name;
        EXPECT_EQ(file.words[0].display, u"日本"_s) << row.name;
        EXPECT_EQ(file.words[0].reading, u"に・ほん"_s) << row.name;
        EXPECT_EQ(file.words[1].reading, u"す・し"_s) << row.name;
    }
}

struct RefusalRow {
    const char* name;
    QByteArray bytes;
    QString saying;  // a part of the message
};

TEST_F(CustomWordFileTest, RefusesWhatCannotMakeAGameWithAMessageThatSaysWhy)
{
    // At three UTF-8 bytes per character this is 150,000 bytes, used both for an overlong word and
    // for an overlong reading.
    const QByteArray longWord = QByteArray("\xE3\x81\x82").repeated(50'000);
    const RefusalRow rows[] = {
        {"neither UTF-8 nor code page 932", encodecp932(u"日本\r\n"_s) + "\x81\x20\r\n\r\n", u"文字コード"_s},
        {"byte order mark over bytes that are not UTF-8", "\xEF\xBB\xBF" + encodecp932(sampleWords), u"文字コード"_s},
        {"a word of 50,000 characters", longWord + "\r\n-\r\n\r\n", u"1行目が長すぎます"_s},
        {"a word one character over the line limit",
            QByteArray("\xE3\x81\x82").repeated(jisakulinelimit + 1) + "\r\n-\r\n", u"1行目が長すぎます"_s},
        {"a reading of 50,000 characters", "a\r\n" + longWord + "\r\n", u"2行目"_s},
        {"display line without reading", encodecp932(sampleWords + u"ねこ\r\n"_s), u"読みの行"_s},
        {"empty file", QByteArray(), u"単語がありません"_s},
    };
    for (const RefusalRow& row : rows) {
        const CustomWordFile file = readbytes(row.bytes);
        EXPECT_FALSE(file.ok) << row.name;
        EXPECT_TRUE(file.words.isEmpty()) << row.name;
        EXPECT_TRUE(file.message.contains(row.saying)) << row.name << ": " << file.message.toStdString();
        EXPECT_TRUE(file.message.contains(u"words.txt"_s)) << row.name;
    }
}

TEST_F(CustomWordFileTest, AFileBeyondTheSizeLimitIsRefusedUnread)
{
    // Sparse files: hundreds of megabytes on paper.
    for (const qint64 size : {jisakufilelimit + 1, jisakufilelimit * 40}) {
        // resize gives the file its size without writing any data; the reader must refuse it by
        // size alone, with a message naming 8MB.
        QFile huge(u"huge.txt"_s);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(size));
        huge.close();
        const CustomWordFile file = readcustomwordfile(u"huge.txt"_s);
        EXPECT_FALSE(file.ok) << size;
        EXPECT_TRUE(file.message.contains(u"8MB"_s)) << file.message.toStdString();
    }
}

TEST_F(CustomWordFileTest, AFileAndLinesExactlyAtTheirLimitsAreRead)
{
    const QByteArray words = encodecp932(sampleWords + u"\r\n"_s);  // the empty line ends the list
    const QByteArray longest = QByteArray("\xE3\x81\x82").repeated(jisakulinelimit);  // あ
    // The padding comes after the ending empty line, so it fills the file to exactly
    // jisakufilelimit bytes without adding words.
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype words;
    } rows[] = {
        {"a file of exactly the size limit", words + QByteArray(jisakufilelimit - words.size(), 'x'), 2},
        {"a word of exactly the line limit", longest + "\r\n-\r\n", 1},
        {"a reading of exactly the line limit", "a\r\n" + longest + "\r\n", 1},
    };
    // Each あ is three bytes, yet a line of jisakulinelimit of them is read while one more is
    // refused, so the limit counts characters, not bytes.
    for (const auto& row : rows) {
        const CustomWordFile file = readbytes(row.bytes);
        EXPECT_TRUE(file.ok) << row.name << ": " << file.message.toStdString();
        EXPECT_EQ(file.words.size(), row.words) << row.name;
    }
}

TEST_F(CustomWordFileTest, OnlyARegularFileIsOpened)
{
    ASSERT_TRUE(QDir().mkdir(u"folder"_s));
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);  // opening it would wait for a writer for ever
    // A folder, a FIFO and a never-ending device all get the same refusal, and the reader does not
    // block on any of them.
    for (const QString& path : {u"folder"_s, u"pipe"_s, u"/dev/zero"_s}) {
        const CustomWordFile file = readcustomwordfile(path);
        EXPECT_FALSE(file.ok) << path.toStdString();
        EXPECT_TRUE(file.message.contains(u"フォルダーか装置"_s)) << path.toStdString();
    }
    // A missing file gets a different message from a file that is not regular.
    EXPECT_TRUE(readcustomwordfile(u"missing.txt"_s).message.contains(u"読めません"_s));
}

TEST_F(CustomWordFileTest, KanaCountOfOnePassThroughTheList)
{
    const CustomWordFile file = readbytes(encodecp932(u"愛有\r\nあい・う\r\nえお\r\n-\r\n木\r\nか/き\r\n\r\n"_s));
    ASSERT_TRUE(file.ok);
    // Without separators the kana are あいう 3, えお 2 and かき 2, so 7; with separators the count is 9.
    EXPECT_EQ(customwordkanacount(file.words, true), 3 + 2 + 2 + 2);
    EXPECT_EQ(customwordkanacount(file.words, false), 7);
    // An empty list counts zero.
    EXPECT_EQ(customwordkanacount({}, true), 0);
}

}  // namespace
}  // namespace n7v
