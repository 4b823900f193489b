/*
 * Tests how a mode's saved records are checked against changes. The fixture saves two games, and
 * each test then edits, cuts short, copies or removes record files and reads them back. The reader
 * must flag a change through fuseiflag or damaged and must report missing files rather than fail.
 * Reads take a folder number, and the same bytes pass under 104 but fail under 125. History reads
 * stopped by a stop token, and record reads limited to fewer rows, are covered too.
 */
#include "gamefixture.h"

#include "core/game/recordset.h"

namespace n7v::testing_game {
namespace {

// Replaces the first digit of line `line` (0-based) of a record file by the next digit.
void changeonedigit(const QString& path, int line)
{
    QStringList lines = readtext(path).split(u"\r\n"_s);
    QString& text = lines[line];
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isDigit()) {
            // The digit is raised by one modulo 10, so '3' becomes '4' and '9' becomes '0', and
            // the value always changes. Only the first digit of the line is touched.
            text[i] = QChar(u'0' + (text.at(i).digitValue() + 1) % 10);
            break;
        }
    }
    writetext(path, lines.join(u"\r\n"_s));
}

class RecordCheck : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Two different games give every guarded file two rows. The second game has 61 hits, 5
        // misses and 61.5 s.
        ASSERT_EQ(play({}).outcome, FinishResult::saved);
        Play second;
        second.hits = 61;
        second.miss = 5;
        second.milliseconds = 61500;
        ASSERT_EQ(play(second).outcome, FinishResult::saved);
        // The untouched set must pass, so any later flag comes from the test's own edit.
        ASSERT_FALSE(readrecordset(u"data/tango/"_s, 104).fuseiflag);
    }
};

TEST_F(RecordCheck, AnyChangedDigitOfAGuardedValueFailsTheCheck)
{
    const std::pair<const char16_t*, int> guarded[] = {{u"allkeiken.ini", 0}, {u"allkeiken.ini", 1},
        {u"allkeiken.ini", 2}, {u"allkeiken.ini", 3}, {u"allkeiken.ini", 4}, {u"allsegettime.dat", 0},
        {u"allsegettime.dat", 1}, {u"score.dat", 1}, {u"allmiss.dat", 0}, {u"allhiraganahit.dat", 1},
        {u"allhitkanbyoutop.dat", 0}, {u"allhitkanbyoubottom.dat", 1}};
    // A single snapshot taken before the loop lets each iteration put its file back, so every
    // change is tested on its own.
    const auto original = snapshot(u"data"_s);
    for (const auto& [name, line] : guarded) {
        const QString path = u"data/tango/"_s + QString::fromUtf16(name);
        changeonedigit(path, line);
        const RecordSet set = readrecordset(u"data/tango/"_s, 104);
        // Either flag is enough, because an edited digit may make the line unreadable (damaged) or
        // make it disagree with the check number (fuseiflag).
        EXPECT_TRUE(set.fuseiflag || set.damaged) << path.toStdString() << " line " << line;
        writetext(path, original.value(path));
    }
}

TEST_F(RecordCheck, LevelAccuracyAndDateAreNotGuarded)
{
    // Level, accuracy and date files are rewritten with unrelated values. The level is still read
    // exactly as written, spaces included.
    writetext(u"data/tango/alllevel.dat"_s, u"\" 59.  打神\"\r\n\"x\"\r\n"_s);
    writetext(u"data/tango/allseigoritu.dat"_s, u"\"99.99%\"\r\n\"1.00%\"\r\n"_s);
    writetext(u"data/tango/allnow.dat"_s, u"#2001-01-01 00:00:00#\r\n#2001-01-02 00:00:00#\r\n"_s);
    const RecordSet set = readrecordset(u"data/tango/"_s, 104);
    EXPECT_FALSE(set.damaged);
    EXPECT_FALSE(set.fuseiflag);
    EXPECT_EQ(set.records.rows.at(0).level, u" 59.  打神"_s);
}

TEST_F(RecordCheck, RecordsCopiedToAFolderOfAnotherNumberFail)
{
    ASSERT_TRUE(resetrecordset(u"data/english/"_s));
    for (const QString& name : QDir(u"data/tango/"_s).entryList(QDir::Files))
        writetext(u"data/english/"_s + name, readtext(u"data/tango/"_s + name));
    EXPECT_TRUE(readrecordset(u"data/english/"_s, 125).fuseiflag);
    EXPECT_FALSE(readrecordset(u"data/english/"_s, 104).fuseiflag);  // the numbers, not the path, decide
    // History rows and interval files also carry the folder number, so they fail under 125 as
    // well.
    EXPECT_FALSE(rirekitrusted(readrireki(u"data/english/"_s, 2).rows.at(0), 125));
    EXPECT_FALSE(intervalfiletrusted(readintervalfile(u"data/english/seimituhitkanbyou.dat"_s, 61), 125));
}

TEST_F(RecordCheck, AnIntervalFileIsTrustedOnlyWithItsCheckNumberWhole)
{
    const QString path = u"data/tango/seimituhitkanbyou.dat"_s;
    const QString saved = readtext(path);
    // The file must end in quote plus CRLF. chopped(3) then drops exactly those three characters,
    // and adding CRLF back loses only the quote.
    ASSERT_TRUE(saved.endsWith(u"\"\r\n"_s));
    const std::pair<const char*, QString> files[] = {
        {"as saved", saved},
        {"closing quote lost", saved.chopped(3) + u"\r\n"_s},
        {"closing quote and line end lost", saved.chopped(3)},
    };
    for (const auto& [name, text] : files) {
        writetext(path, text);
        EXPECT_EQ(intervalfiletrusted(readintervalfile(path, 61), 104), text == saved) << name;
    }
}

// A history cut short, after a whole row, inside the next or inside a two-byte
// character of it: the reader keeps the rows that are there, each still trusted,
// adds none of its own and says the file is damaged.
TEST_F(RecordCheck, AHistoryCutShortStopsAtItsLastWholeRow)
{
    const QString path = u"data/tango/allrireki.dat"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // The search starts at 2 to skip the file's leading empty line. secondRow is the offset just
    // past the first row.
    const qsizetype secondRow = whole.indexOf("\r\n", 2) + 2;
    // The first byte at or above 0x80 after that point starts a multibyte character, so cutting
    // one byte past it splits the character.
    const qsizetype twoByteCharacter = std::find_if(whole.begin() + secondRow, whole.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80;
    }) - whole.begin();
    ASSERT_LT(twoByteCharacter, whole.size());
    for (const qsizetype cut : {secondRow, secondRow + 20, twoByteCharacter + 1}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(cut));
        file.close();
        const Rireki history = readrireki(u"data/tango/"_s, 2);
        EXPECT_TRUE(history.damaged) << cut;
        ASSERT_EQ(history.rows.size(), 1) << cut;
        EXPECT_EQ(history.rows.at(0).kaisuu, 1);
        EXPECT_TRUE(rirekitrusted(history.rows.at(0), 104));
    }
}

// A window closed while its history is read: the reader ends with nothing, not a
// history cut short and not a damaged one.
TEST_F(RecordCheck, AHistoryReadAskedToStopEndsWithNoRows)
{
    std::stop_source stop;
    // The callback requests a stop the first time it runs, so the read is stopped partway through.
    const RirekiEndsWanted closedOnTheFirstPage{1, [&stop](const RirekiEnds&) { stop.request_stop(); }};
    const Rireki stopped = readrireki(u"data/tango/"_s, 2, closedOnTheFirstPage, stop.get_token());
    EXPECT_TRUE(stopped.rows.isEmpty());
    EXPECT_FALSE(stopped.damaged);
    EXPECT_TRUE(stopped.message.isEmpty());
    // The same read with a callback that does nothing returns both rows. This shows the empty
    // result above comes from the stop alone.
    EXPECT_EQ(readrireki(u"data/tango/"_s, 2, {1, [](const RirekiEnds&) {}}).rows.size(), 2);
}

TEST_F(RecordCheck, ViewersMayReadFewerRowsAndStillVerify)
{
    // The third argument limits the read to one row, yet the game count stays at 2.
    const RecordSet set = readrecordset(u"data/tango/"_s, 104, 1);
    EXPECT_EQ(set.records.rows.size(), 1);
    EXPECT_EQ(set.records.keiken.keikenkaisuu, 2);
    EXPECT_FALSE(set.damaged);
    EXPECT_FALSE(set.fuseiflag);  // the status number is still checked over every guarded row
}

TEST_F(RecordCheck, MissingOrShortFilesAreReportedNotCrashed)
{
    QFile::remove(u"data/tango/allhitkanbyoutop.dat"_s);
    RecordSet set = readrecordset(u"data/tango/"_s, 104);
    EXPECT_TRUE(set.damaged);
    EXPECT_TRUE(set.message.contains(u"allhitkanbyoutop.dat"_s));
    writetext(u"data/tango/allkeiken.ini"_s, u"2\r\n"_s);
    set = readrecordset(u"data/tango/"_s, 104);
    EXPECT_TRUE(set.damaged);
    EXPECT_TRUE(set.message.contains(u"allkeiken.ini"_s));
}

}  // namespace
}  // namespace n7v::testing_game
