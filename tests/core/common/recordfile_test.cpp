/*
 * Pins the record file format shared by RecordWriter and RecordReader. writeline gives
 * comma-separated rows with quoted texts and #-wrapped dates, while printline gives blank-padded
 * numbers and bare texts; bytes() shows what a writer holds, and commit puts it at its path.
 * RecordReader, made from bytes or from a file with FileLimits, reads values, whole lines or typed
 * values with fallbacks. It gathers its problems as bit flags and keeps reading after damage. The
 * last tests cover commits, failed writes, and reads held within file and value limits.
 */
#include "core/common/codepage.h"
#include "core/common/recordfile.h"
#include "shared/hugefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace n7v;

namespace {

// Shared by the write and read tables: writeline gives it as #2004-01-15 21:03:44#, and printline
// gives it as 2004/01/15 21:03:44.
const QDateTime aDate(QDate(2004, 1, 15), QTime(21, 3, 44));

// The values of one row and the bytes each style must give for it, without the "\r\n" the test
// appends.
struct LineRow {
    const char* name;
    QList<value> values;
    QByteArray writeStyle;
    QByteArray printStyle;
};

class LineBytes : public ::testing::TestWithParam<LineRow> { };

TEST_P(LineBytes, WriteAndPrintStyle)
{
    const LineRow& row = GetParam();
    // commit is never called here; only bytes() is compared, so the path is never checked.
    RecordWriter write(QStringLiteral("unused"));
    write.writeline(row.values);
    RecordWriter print(QStringLiteral("unused"));
    print.printline(row.values);
    EXPECT_EQ(write.bytes(), row.writeStyle + "\r\n");
    EXPECT_EQ(print.bytes(), row.printStyle + "\r\n");
}

// Worked examples. {1, -2, 3} prints as " 1 -2  3 ": a non-negative number gets a blank before it,
// and every number gets one after it. printline drops the zero before the point (0.5 as " .5 ").
// 0.1 + 0.2 is written as 0.3 in both styles. An empty value writes nothing at all.
INSTANTIATE_TEST_SUITE_P(Rows, LineBytes,
    ::testing::Values(LineRow{"nothing", {}, "", ""}, LineRow{"empty_value", {value()}, "", ""},
        LineRow{"zero", {0}, "0", " 0 "}, LineRow{"integers", {1, -2, 3}, "1,-2,3", " 1 -2  3 "},
        LineRow{"fraction", {0.5}, "0.5", " .5 "}, LineRow{"negative_fraction", {-0.25}, "-0.25", "-.25 "},
        LineRow{"tiny", {1e-05}, "1E-05", " 1E-05 "}, LineRow{"noise_hidden", {0.1 + 0.2}, "0.3", " .3 "},
        LineRow{"text", {u"Ｃ級"}, "\"\x82\x62\x8b\x89\"", "\x82\x62\x8b\x89"},
        LineRow{"empty_text", {u""}, "\"\"", ""}, LineRow{"text_with_comma", {u"a,b"}, "\"a,b\"", "a,b"},
        LineRow{"quote_becomes_closing_quote", {u"say \"hi\""}, "\"say \x81\x68hi\x81\x68\"", "say \"hi\""},
        LineRow{"date", {aDate}, "#2004-01-15 21:03:44#", "2004/01/15 21:03:44"},
        LineRow{"mixed", {1, u"98.50%", 2.25, aDate}, "1,\"98.50%\",2.25,#2004-01-15 21:03:44#",
            " 1 98.50% 2.25 2004/01/15 21:03:44"},
        LineRow{"code_page_specials", {u"～－￥・ｱｶﾞ"}, "\"\x81\x60\x81\x7c\x81\x8f\x81\x45\xb1\xb6\xde\"",
            "\x81\x60\x81\x7c\x81\x8f\x81\x45\xb1\xb6\xde"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct ReadRow {
    const char* name;
    QByteArray bytes;
    QList<value> expected;  // compared by kind and text
};

class ReadValues : public ::testing::TestWithParam<ReadRow> { };

TEST_P(ReadValues, ValuesComeBackInOrder)
{
    const ReadRow& row = GetParam();
    RecordReader reader = RecordReader::frombytes(row.bytes);
    // Each value is compared by kind and text, in order, so reading ".12" must give a number whose
    // text matches 0.12.
    for (const value& expected : row.expected) {
        const value got = reader.readvalue();
        EXPECT_EQ(got.type(), expected.type()) << got.totext().toStdString();
        EXPECT_EQ(got.totext().toStdString(), expected.totext().toStdString());
    }
    // After the expected values the reader must be at its end, so a value left unread fails the
    // row.
    EXPECT_TRUE(reader.atend());
    EXPECT_TRUE(reader.ok()) << reader.problems();
}

// In a line without commas, leading numbers are read one by one and the rest becomes one text ("1
// 2 abc def" gives 1, 2, "abc def"). A tab inside the first word makes the whole line a text. An
// empty line is one empty value, while ",," gives three. A quoted text keeps the CRLF it spans.
INSTANTIATE_TEST_SUITE_P(Rows, ReadValues,
    ::testing::Values(ReadRow{"quoted_text_keeps_its_comma", "\"a,b\"\r\n", {u"a,b"}},
        ReadRow{"print_line_of_three_numbers", " 1  2  3 \r\n", {1, 2, 3}},
        ReadRow{"numbers_then_a_text_on_one_line", "1 2 abc def\r\n", {1, 2, u"abc def"}},
        ReadRow{"number_with_blanks_before_its_comma", "5 \t ,6\r\n", {5, 6}},
        ReadRow{"tab_inside_the_first_word_makes_a_text", "5\tx 7\r\n", {u"5\tx 7"}},
        ReadRow{"empty_line_is_empty", "\r\n5\r\n", {value(), 5}},
        ReadRow{"empty_fields", ",,\r\n", {value(), value(), value()}},
        ReadRow{"values_cross_line_ends", "1,2\r\n3\r\n", {1, 2, 3}}, ReadRow{"lf_line_ends", "1\n\"x\"\n", {1, u"x"}},
        ReadRow{"legacy_point_first", ".12\r\n", {0.12}}, ReadRow{"legacy_exponent", "5E-04\r\n", {0.0005}},
        ReadRow{"legacy_date_only", "#2004-01-15#\r\n", {QDateTime(QDate(2004, 1, 15), QTime(0, 0))}},
        ReadRow{"date_time", "#2004-01-15 21:03:44#\r\n", {aDate}},
        ReadRow{"number_in_quotes_is_text", "\"300\"\r\n", {u"300"}},
        ReadRow{"print_text_stops_at_comma", "c:\\pic, 2.jpg\r\n", {u"c:\\pic", u"2.jpg"}},
        ReadRow{"unquoted_text_loses_trailing_blanks", "roma  \r\n", {u"roma"}},
        ReadRow{"quoted_text_spans_lines", "\"a\r\nb\"\r\n", {u"a\r\nb"}},
        ReadRow{"code_page_specials", "\"\x81\x60\x81\x7c\x81\x8f\x81\x45\xb1\xb6\xde\"\r\n", {u"～－￥・ｱｶﾞ"}},
        ReadRow{"write_style_row", "1,\"98.50%\",2.25,#2004-01-15 21:03:44#\r\n", {1, u"98.50%", 2.25, aDate}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(RecordRoundTrip, StrOfAReadBackNumberIsTheStrOfTheNumber)
{
    // Each x is written twice, by writeline then printline, and read back in that order. Str of
    // each read value must equal Str of x, down to the subnormal 5e-324.
    for (const double x : {0.1 + 0.2, 1.0 / 3, 1e-05, 123456.789, 0.0, -2.0 / 3, 1e20, 0.0001, 5e-324}) {
        RecordWriter out(QStringLiteral("unused"));
        out.writeline({x});
        out.printline({x});
        RecordReader in = RecordReader::frombytes(out.bytes());
        EXPECT_EQ(Str(in.readvalue()), Str(x)) << x;
        EXPECT_EQ(Str(in.readvalue()), Str(x)) << x;
    }
}

TEST(RecordRoundTrip, TextsAndDatesComeBackUnchanged)
{
    RecordWriter out(QStringLiteral("unused"));
    // writeline quotes the texts, so the leading blank of " 1.  Ｃ級" survives the round trip.
    out.writeline({u" 1.  Ｃ級", u"～－￥・ｶﾞ", aDate});
    RecordReader in = RecordReader::frombytes(out.bytes());
    EXPECT_EQ(in.readvalue().totext(), u" 1.  Ｃ級");
    EXPECT_EQ(in.readvalue().totext(), u"～－￥・ｶﾞ");
    EXPECT_EQ(in.readvalue().todate(), aDate);
    EXPECT_TRUE(in.ok());
}

TEST(RecordReader, LinesComeBackWholeAndLinesMixWithValues)
{
    // readline returns a raw line without its end, commas included. readvalue can follow on the
    // next line, reading " 5 " as 5. A last line without an end is still returned.
    RecordReader in = RecordReader::frombytes("abc, def\r\n\r\n 5 \nlast");
    EXPECT_EQ(in.readline(), "abc, def");
    EXPECT_EQ(in.readline(), "");
    EXPECT_EQ(in.readvalue().tointeger(), 5);
    EXPECT_EQ(in.readline(), "last");
    EXPECT_TRUE(in.atend());
    EXPECT_TRUE(in.ok());
}

TEST(RecordReader, ReadingPastTheEndGivesFallbacksAndReportsAShortFile)
{
    // After the one value, typed reads give their fallbacks, readvalue gives an empty value and
    // readline gives "". wasshort records that the file ran out.
    RecordReader in = RecordReader::frombytes("7\r\n");
    EXPECT_EQ(in.readinteger(1), 7);
    EXPECT_EQ(in.readinteger(1), 1);
    EXPECT_EQ(in.readtext(u"x"_qs), "x");
    EXPECT_TRUE(in.readvalue().isempty());
    EXPECT_EQ(in.readline(), "");
    EXPECT_TRUE(in.wasshort());
}

TEST(RecordReader, TypedReadsReportTheWrongKind)
{
    // Each typed read takes one line even when it returns its fallback. "abc" gives 9 and sets
    // exactly wrongKind, and the empty line gives 9 too. The quoted "12" converts, 2.5 gives 2,
    // and the date gives the text fallback. Five reads of five lines leave the file not short.
    RecordReader in = RecordReader::frombytes("abc\r\n\r\n\"12\"\r\n2.5\r\n#2004-01-15#\r\n");
    EXPECT_EQ(in.readnumber(9), 9);  // a text
    EXPECT_EQ(in.problems(), RecordReader::wrongKind);
    EXPECT_EQ(in.readinteger(9), 9);  // empty
    EXPECT_EQ(in.readinteger(9), 12);  // a number in quotes counts
    EXPECT_EQ(in.readinteger(9), 2);  // rounds half to even
    EXPECT_EQ(in.readtext(u"d"_qs), "d");  // a date is no text
    EXPECT_FALSE(in.wasshort());
}

TEST(RecordReader, DamagedInputNeverStopsTheReader)
{
    // problems is a set of bit flags tested with &, so one reader can report several problems.
    RecordReader badBytes = RecordReader::frombytes("\"a\x81\"\r\n1\r\n");
    badBytes.readvalue();
    EXPECT_TRUE(badBytes.problems() & RecordReader::notCodePage932);

    // An unclosed quote takes the rest of the file, line ends included, as its text and leaves the
    // reader at the end.
    RecordReader unclosed = RecordReader::frombytes("\"abc\r\n1\r\n");
    EXPECT_EQ(unclosed.readvalue().totext(), "abc\r\n1\r\n");
    EXPECT_TRUE(unclosed.problems() & RecordReader::unclosedQuote);
    EXPECT_TRUE(unclosed.atend());

    // A missing file gives a reader already at its end, whose typed reads return their fallbacks.
    RecordReader missing(QStringLiteral("/nonexistent/dir/file.ini"));
    EXPECT_TRUE(missing.problems() & RecordReader::missingFile);
    EXPECT_TRUE(missing.atend());
    EXPECT_EQ(missing.readnumber(3), 3);
}

TEST(CodePage, RoundTripsTheCharactersFilesHold)
{
    const QString text = u"～－￥・ｱｲｳｶﾞﾟ漢字ひらがなカタカナ\\abc"_qs;
    bool valid = false;
    EXPECT_EQ(decodecp932(encodecp932(text), &valid), text);
    EXPECT_TRUE(valid);
    // These two characters must give exactly these bytes, the same bytes the code_page_specials
    // rows expect.
    EXPECT_EQ(encodecp932(u"～"_qs), QByteArray("\x81\x60"));
    EXPECT_EQ(encodecp932(u"－"_qs), QByteArray("\x81\x7c"));
}

// Each test gets a fresh temporary directory. content returns "<missing>" when the file cannot be
// opened, which tells a missing file from an empty one.
class RecordFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray content(const char* name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// A plain RecordWriter replaces the file on commit, so after two commits only "3\r\n" remains.
// RecordWriter::append keeps the old bytes and adds its row after them.
TEST_F(RecordFiles, RewriteReplacesWholeAndAppendAdds)
{
    RecordWriter first(path("a.dat"));
    first.writeline({1});
    first.writeline({2});
    ASSERT_TRUE(first.commit());
    RecordWriter second(path("a.dat"));
    second.writeline({3});
    ASSERT_TRUE(second.commit());
    EXPECT_EQ(content("a.dat"), "3\r\n");

    RecordWriter more(path("a.dat"), RecordWriter::append);
    more.writeline({4, u"x"});
    ASSERT_TRUE(more.commit());
    EXPECT_EQ(content("a.dat"), "3\r\n4,\"x\"\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.dat"});  // no temporary left
}

TEST_F(RecordFiles, AFailedWriteReportsAndLeavesNothingHalfWritten)
{
    // The folder does not exist, so commit returns false with a non-empty errorstring, and no file
    // appears.
    RecordWriter out(path("missing-folder/a.dat"));
    out.writeline({1});
    EXPECT_FALSE(out.commit());
    EXPECT_FALSE(out.errorstring().isEmpty());
    EXPECT_EQ(content("missing-folder/a.dat"), "<missing>");
}

namespace {

// A file read within limits: `expected` are the values of readvalue() in turn.
struct LimitRow {
    const char* name;
    QByteArray bytes;
    // The first number bounds the file's bytes. The second bounds what one read may take: a value
    // for readvalue, the whole line for readline. So "1,2,3,4,5" reads under a limit of 2, but
    // "333" does not.
    FileLimits limits;
    QList<value> expected;
    int problems;
};

class ReadWithinLimits : public RecordFiles, public ::testing::WithParamInterface<LimitRow> { };

TEST_P(ReadWithinLimits, StopsAtWhatIsTooLarge)
{
    const LimitRow& row = GetParam();
    QFile file(path("a.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(row.bytes);
    file.close();
    RecordReader in(path("a.dat"), row.limits);
    for (const value& expected : row.expected) {
        const value got = in.readvalue();
        EXPECT_EQ(got.type(), expected.type()) << got.totext().toStdString();
        EXPECT_EQ(got.totext().toStdString(), expected.totext().toStdString());
    }
    EXPECT_EQ(in.problems(), row.problems);
    // opened() is false exactly when the file was over its byte limit: such a file is refused, not
    // opened.
    EXPECT_EQ(in.opened(), !(row.problems & RecordReader::tooLarge));
}

// "1\r\n22\r\n" is 7 bytes, so a limit of 7 reads it and a limit of 6 refuses it. The refused file
// also reports shortFile, since the read found no value. Once "333" is too long, the reads after
// it give empty values rather than reaching "4". The quoted "a\r\nb\r\nc" is one value spanning
// lines, over 4.
INSTANTIATE_TEST_SUITE_P(Rows, ReadWithinLimits,
    ::testing::Values(LimitRow{"file_of_its_limit_reads", "1\r\n22\r\n", {7, 2}, {1, 22}, 0},
        LimitRow{"file_over_its_limit_is_refused_unread", "1\r\n22\r\n", {6, 2}, {value()},
            RecordReader::tooLarge | RecordReader::shortFile},
        LimitRow{"line_over_its_limit_stops_the_reading", "1\r\n333\r\n4\r\n", {100, 2}, {1, value(), value()},
            RecordReader::tooLong | RecordReader::shortFile},
        LimitRow{"number_before_a_blank_over_its_limit", "333 4\r\n", {100, 2}, {value()}, RecordReader::tooLong},
        LimitRow{"quoted_text_over_the_limit_across_short_lines", "\"a\r\nb\r\nc\"\r\n", {100, 4}, {value()},
            RecordReader::tooLong},
        LimitRow{"unclosed_quote_over_the_limit", "\"abcde", {100, 4}, {value()}, RecordReader::tooLong},
        LimitRow{"short_values_of_a_long_line_read", "1,2,3,4,5\r\n", {100, 2}, {1, 2, 3, 4, 5}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A reader of three values reads three values' worth of a gigabyte, as long as the
// longest any value can take within the limit of a line: blanks before it, a quoted
// text running over line ends, and what follows it to its line end.
TEST_F(RecordFiles, AReaderOfFewValuesReadsNoFurtherThanTheyCanSpan)
{
    const QByteArray longest = encodecp932(u"    \"ああああ\"ああああ\r\n"_qs);  // 3 x 4 characters and 4 more
    // The file is 1 GiB, beginning with these three lines.
    fixtures::makehuge(path("a.dat"), qint64(1) << 30, "1\r\n" + longest + "3\r\n");
    const qint64 before = fixtures::bytesread();
    // A file limit of 2 GiB admits the file, 4 bounds each value, and 3 is the number of values
    // the test goes on to read.
    RecordReader in(path("a.dat"), {qint64(2) << 30, 4}, 3);
    EXPECT_EQ(in.readvalue().tointeger(), 1);
    EXPECT_EQ(in.readvalue().totext(), u"ああああ"_qs);
    EXPECT_EQ(in.readvalue().tointeger(), 3);
    EXPECT_TRUE(in.ok()) << in.problems();
    // bytesread counts what has been read since before. Under 1 MiB shows the reader stopped near
    // its three values instead of reading the gigabyte.
    EXPECT_LT(fixtures::bytesread() - before, qint64(1) << 20);
}

TEST_F(RecordFiles, ALineOverItsLimitLeavesTheReadIncomplete)
{
    QFile file(path("dakenkey.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keys\r\nkana\r\ndisplayed\r\n");
    file.close();
    // With a limit of 9, readline takes "displayed", nine characters, and complete() holds.
    RecordReader fits(path("dakenkey.dat"), {100, 9});
    for (const char* line : {"keys", "kana", "displayed"}) EXPECT_EQ(fits.readline(), QLatin1String(line));
    EXPECT_TRUE(fits.complete());
    RecordReader last(path("dakenkey.dat"), {100, 8});
    EXPECT_EQ(last.readline(), "keys");
    EXPECT_EQ(last.readline(), "kana");
    // With a limit of 8, "displayed" is too long: readline gives "" and reports exactly tooLong,
    // and complete() is false.
    EXPECT_EQ(last.readline(), "");
    EXPECT_EQ(last.problems(), RecordReader::tooLong);
    EXPECT_FALSE(last.complete());
}

}  // namespace
