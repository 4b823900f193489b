// The lines of record files read straight from their bytes give the values the
// general reader gives, or are refused (and then read by the general reader).
#include "core/common/codepage.h"
#include "core/common/plainlines.h"
#include "core/common/recordfile.h"

#include <gtest/gtest.h>

using namespace n7v;

namespace {

// Picks the plain reader a case runs and the general read it is checked against: plainnumber with
// readnumber, plaininteger with readinteger, plaindate with readvalue, and plainquoted followed by
// PlainTexts::text with readtext.
enum class Kind { number, integer, date, text };

struct PlainCase {
    const char* name;
    Kind kind;
    QString line;
    bool plain;  // taken straight from the bytes; otherwise refused
};

class PlainLine : public ::testing::TestWithParam<PlainCase> { };

// What the general reader makes of the line, and what the plain reading makes of it.
TEST_P(PlainLine, GivesTheGeneralReadersValueOrIsRefused)
{
    const PlainCase& c = GetParam();
    // The plain readers get the encoded line with no line end, and the general reader gets the
    // same bytes with "\r\n" appended, so both read one and the same line.
    const QByteArray bytes = encodecp932(c.line);
    RecordReader general = RecordReader::frombytes(bytes + "\r\n");
    bool taken = false;
    switch (c.kind) {
    case Kind::number: {
        double number = 0;
        taken = plainnumber(bytes, number);
        if (taken) {
            EXPECT_EQ(number, general.readnumber(-1));
        }
        break;
    }
    case Kind::integer: {
        qint64 number = 0;
        taken = plaininteger(bytes, number);
        if (taken) {
            EXPECT_EQ(number, general.readinteger(-1));
        }
        break;
    }
    case Kind::date: {
        QDateTime date;
        taken = plaindate(bytes, date);
        if (taken) {
            // The plain date is wrapped in a value, so both its kind and its date must match what
            // readvalue returns.
            EXPECT_EQ(value(date), general.readvalue());
        }
        break;
    }
    case Kind::text: {
        QByteArrayView inside;
        QString text;
        PlainTexts texts;
        // Short-circuited: plainquoted gives the bytes between the quotes as a view into bytes,
        // and only if it accepts does texts.text decode them. A refusal by either counts as the
        // line refused.
        taken = plainquoted(bytes, inside) && texts.text(inside, text);
        if (taken) {
            EXPECT_EQ(text, general.readtext(u"fallback"_qs));
        }
        break;
    }
    }
    // Checked for every case: a plain reader that takes a line the table marks refused fails here
    // even if its value matched, and so does one that refuses a plain line.
    EXPECT_EQ(taken, c.plain);
    if (taken) {
        // For a taken line the general reader must also have read without problems, so agreement
        // reached through a fallback does not count.
        EXPECT_TRUE(general.ok());
    }
}

// The cases pin edges on both sides. Sixteen digits are taken as a number but refused as an
// integer, where fifteen are taken. " 12 " is taken with its blanks, but blanks inside the # signs
// are refused. ".5" is taken and "60." is refused.
INSTANTIATE_TEST_SUITE_P(Lines, PlainLine,
    ::testing::Values(PlainCase{"Seconds", Kind::number, u"60.0001"_qs, true},
        PlainCase{"NoZeroBeforeThePoint", Kind::number, u".5"_qs, true},
        PlainCase{"WholeNumber", Kind::number, u"300"_qs, true}, PlainCase{"Negative", Kind::number, u"-0.25"_qs, true},
        PlainCase{"SmallWithExponent", Kind::number, u"1E-05"_qs, true},
        PlainCase{"LargeWithExponent", Kind::number, u"1.5E+20"_qs, true},
        PlainCase{"SixteenDigits", Kind::number, u"1234567890123456"_qs, true},
        PlainCase{"BlanksAround", Kind::number, u" 12 "_qs, true}, PlainCase{"PlusSign", Kind::number, u"+3"_qs, false},
        PlainCase{"ExponentWithD", Kind::number, u"1D5"_qs, false},
        PlainCase{"PointWithoutDigits", Kind::number, u"60."_qs, false},
        PlainCase{"TwoNumbers", Kind::number, u"12 34"_qs, false}, PlainCase{"EmptyLine", Kind::number, u""_qs, false},
        PlainCase{"TextForANumber", Kind::number, u"abc"_qs, false},
        PlainCase{"Keystrokes", Kind::integer, u"612"_qs, true},
        PlainCase{"NegativeZero", Kind::integer, u"-0"_qs, true},
        PlainCase{"FifteenDigits", Kind::integer, u"999999999999999"_qs, true},
        PlainCase{"FractionForACount", Kind::integer, u"12.5"_qs, false},
        PlainCase{"SixteenDigitCount", Kind::integer, u"1234567890123456"_qs, false},
        PlainCase{"SavedAt", Kind::date, u"#2026-01-15 21:03:44#"_qs, true},
        PlainCase{"NoSuchDay", Kind::date, u"#2026-02-30 12:00:00#"_qs, false},
        PlainCase{"BlanksInsideTheSigns", Kind::date, u"# 2026-01-15 21:03:44 #"_qs, false},
        PlainCase{"SlashedDate", Kind::date, u"#2026/01/15 21:03:44#"_qs, false},
        PlainCase{"Level", Kind::text, u"\" 25.  初段\""_qs, true},
        PlainCase{"CommaInside", Kind::text, u"\"a,b\""_qs, true}, PlainCase{"EmptyText", Kind::text, u"\"\""_qs, true},
        PlainCase{"QuoteInside", Kind::text, u"\"a\"b\""_qs, false},
        PlainCase{"Unquoted", Kind::text, u"Ｃ級"_qs, false}),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

TEST(PlainLines, SplitAtEveryLineEndTheReaderKnows)
{
    // CRLF, LF and a lone CR all end a line. "d\r\n\r\ne" gives "d", then one empty line, then
    // "e": a CR with its LF is one end, not two. The last line is returned without any end.
    PlainLines lines("a\r\nb\nc\rd\r\n\r\ne");
    QByteArrayView line;
    QList<QByteArray> seen;
    while (lines.next(line)) seen.append(line.toByteArray());
    EXPECT_EQ(seen, (QList<QByteArray>{"a", "b", "c", "d", "", "e"}));
}

TEST(PlainLines, AHistoryRowSplitsIntoItsElevenValues)
{
    const QByteArray row = "3,61.5,\"a,b\",.25,.5,57,43,300,#2026-01-15 21:03:44#,2,\"123\"";
    QByteArrayView fields[11];
    // plainfields succeeds only when the row holds exactly the count asked for. It does not split
    // inside quotes, and it keeps the quotes in the field, as fields[2] shows.
    ASSERT_TRUE(plainfields(row, fields, 11));
    EXPECT_EQ(fields[2], "\"a,b\"");
    EXPECT_EQ(fields[10], "\"123\"");
    EXPECT_FALSE(plainfields(row, fields, 10));  // a value left over
    EXPECT_FALSE(plainfields(row + ",9", fields, 11));
    EXPECT_FALSE(plainfields("3,\"open", fields, 2));
}

// The lines of a file read in blocks side by side, each line where it belongs:
// block edges fall everywhere, between a CR and its LF too.
TEST(PlainLines, BlocksSideBySideSeeTheLinesReadInOneGo)
{
    // Block sizes 1, 2, 3 and 5 cut this file at many places, CR-LF pairs among them; 1000 holds
    // it in one block.
    const QByteArray bytes = "a\r\nbb\nc\rd\r\n\r\ne\r\nfff\r\ng\nh";
    const QList<QByteArray> all{"a", "bb", "c", "d", "", "e", "fff", "g", "h"};
    for (const qsizetype blockbytes : {1, 2, 3, 5, 1000}) {
        // count is how many lines reach the callback, and i is each line's index, so seen is
        // filled by position. 0 gives none, 4 stops mid-file and 9 takes every line.
        for (const qsizetype count : {0, 4, 9}) {
            QList<QByteArray> seen(count);
            const bool read
                = parselinesinblocks(bytes, count, blockbytes, [&seen](QByteArrayView line, qsizetype i, PlainTexts&) {
                      seen[i] = line.toByteArray();
                      return true;
                  });
            EXPECT_TRUE(read) << blockbytes << " " << count;
            EXPECT_EQ(seen, all.first(count)) << blockbytes << " " << count;
        }
        const auto refuses = [](const QByteArray& refused) {
            return [refused](QByteArrayView line, qsizetype, PlainTexts&) { return line != refused; };
        };
        // Ten lines asked of a file of nine fail even though no line is refused.
        EXPECT_FALSE(parselinesinblocks(bytes, 10, blockbytes, refuses("none"))) << "more lines than the bytes hold";
        // "fff" has index 6. A count of 8 reaches it, and its refusal fails the whole call; a
        // count of 6 covers indices 0 to 5 and never shows it to the callback.
        EXPECT_FALSE(parselinesinblocks(bytes, 8, blockbytes, refuses("fff"))) << "a line refused";
        EXPECT_TRUE(parselinesinblocks(bytes, 6, blockbytes, refuses("fff"))) << "a line after the count";
    }
}

// Rows sharing a text share one string; bytes outside the code page are refused.
TEST(PlainLines, EachDistinctTextIsDecodedOnce)
{
    PlainTexts texts;
    QString first;
    QString second;
    ASSERT_TRUE(texts.text(encodecp932(u"Ｃ級"_qs), first));
    ASSERT_TRUE(texts.text(encodecp932(u"Ｃ級"_qs), second));
    EXPECT_EQ(first, u"Ｃ級"_qs);
    // The second call hands back the string of the first rather than a separate decoding.
    EXPECT_TRUE(first.isSharedWith(second));
    QString broken;
    // The single byte does not decode, so text returns false.
    EXPECT_FALSE(texts.text("\x82", broken));
}

}  // namespace
