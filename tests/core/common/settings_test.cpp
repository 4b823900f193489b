/*
 * Checks each settings file through its write and read functions. It covers the exact default
 * bytes, a lossless read and write back, and per-field fallback to defaults when a file is
 * missing, short, of the wrong kind, out of range or over a length limit. Tests run under
 * InTemporaryDirectory with the settings folder made in SetUp, and they loop over the catalogue
 * through foreachsettingsfile, wrapped as DefaultFile callbacks. Saves on a full disk run in a
 * forked child, so the write limit stays there. Gigabyte files check that readers refuse what is
 * too large without reading it.
 */
#include "core/common/codepage.h"
#include "core/common/levelnames.h"
#include "core/common/passwords.h"
#include "core/common/recordfile.h"
#include "core/common/settings.h"
#include "core/common/settingsfiles.h"
#include "datadir_fixture.h"
#include "shared/hugefiles.h"
#include "shared/noroomonthedisk.h"

#include <functional>
#include <string>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

using namespace n7v;

namespace {

// Makes the settings folder before each test, because a write into a missing folder fails;
// AFailedWriteReportsItsError removes data/setting for exactly that.
class Settings : public n7v::testing::InTemporaryDirectory {
protected:
    void SetUp() override
    {
        InTemporaryDirectory::SetUp();
        QDir().mkpath(settingsPath::folder);
    }
    static QByteArray cp932(const QString& text) { return encodecp932(text); }
};

struct DefaultFile {
    std::string name;
    QString path;
    // Writes a default-constructed settings object of the file's type; the error pointer may be
    // nullptr.
    std::function<bool(QString* error)> writeDefaults;
    std::function<bool()> readAndWriteBack;  // read the file, write what was read
};

// Every file of the catalogue, password.ini among them.
QList<DefaultFile> defaultfiles()
{
    QList<DefaultFile> files;
    // The lambda is generic: foreachsettingsfile calls it with each file's descriptor, and the
    // settings type comes from the descriptor's nested settings type. So one list holds files of
    // different types.
    foreachsettingsfile([&files](const auto& file) {
        using Settings = typename std::decay_t<decltype(file)>::settings;
        files.append({QFileInfo(file.path).fileName().toStdString(), file.path,
            [&file](QString* error) { return file.write(Settings{}, error); },
            [&file] { return file.write(file.read(nullptr), nullptr); }});
    });
    return files;
}

// Runs the save in a child process in which the disk takes no byte (a file-size
// limit of 0: every write fails, as on a full disk). Exit status 0: the save
// failed and said why; 1: it failed silently; 2: it reported success.
int savewithnoroomonthedisk(const std::function<bool(QString*)>& save)
{
    // The fork keeps the disk limit that NoRoomOnTheDisk sets inside the child alone. _exit ends
    // the child without running exit handlers or static destructors copied from the parent.
    const pid_t child = fork();
    if (child == 0) {
        const fixtures::NoRoomOnTheDisk full;
        QString error;
        // A successful save exits with 2. A failure with an empty error exits with 1, and a
        // failure with a message exits with 0.
        _exit(save(&error) ? 2 : error.isEmpty() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Gives -1 when the child did not exit normally, for instance on a signal, so such an end
    // never passes as 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(Settings, DefaultsAreWrittenByteForByte)
{
    // Each writer gets default settings, and its file must match byte for byte. The bytes show
    // which files hold bare printline rows such as " 0 " and which hold writeline rows with commas
    // and quoted texts.
    ASSERT_TRUE(writeromakana({}));
    EXPECT_EQ(bytesof(settingsPath::romakana), "\"roma\"\r\n");
    ASSERT_TRUE(writetimesetting({}));
    EXPECT_EQ(bytesof(settingsPath::timesetting), "3\r\n");
    ASSERT_TRUE(writemini({}));
    EXPECT_EQ(bytesof(settingsPath::mini), " 0 \r\nN7V\r\n");
    ASSERT_TRUE(writekeyview({}));
    EXPECT_EQ(bytesof(settingsPath::keyview),
        "1,0,0,1,0,1,0,0,1,1,0,1,0,0,1,0,1,0,1,0,1,0,0,1,0,0,1,0,1,0,1,0,1,0,0,1,0,0,1,0\r\n");
    ASSERT_TRUE(writewindowsiti({}));
    EXPECT_EQ(bytesof(settingsPath::windowsiti),
        " 0  480  960 \r\n 1440  2160  2880 \r\n 1  1  1 \r\n 1  1  1 \r\n"
            + cp932(u"ＭＳ ゴシック\r\nＭＳ ゴシック\r\nＭＳ ゴシック\r\nnihongo\r\nにほんご\r\n日本語\r\n"_qs));
    ASSERT_TRUE(writehaikei({}));
    EXPECT_EQ(bytesof(settingsPath::haikei), " 8404992 \r\n\r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    ASSERT_TRUE(writeanimesetting({}));
    EXPECT_EQ(bytesof(settingsPath::animesetting), "100\r\n");

    ASSERT_TRUE(writejisakusetting({}));
    // Nine setting lines come first, then the sixty built-in level names 0 to 59, each quoted on
    // its own line.
    QString jisaku = u"\"data/data/jisakusample.txt\"\r\n1\r\n1\r\n0\r\n\"300\"\r\n0\r\n\"\"\r\n\"12\"\r\n0\r\n"_qs;
    for (int j = 0; j < 60; ++j) jisaku += u'"' + builtinlevelname(j) + u"\"\r\n"_qs;
    EXPECT_EQ(bytesof(settingsPath::jisakusetting), cp932(jisaku));

    ASSERT_TRUE(writekeyhairetu({}));
    // Splitting on '\n' leaves each line's "\r" at the end of its piece, so the expected pieces
    // end in "\r".
    const QList<QByteArray> lines = bytesof(settingsPath::keyhairetu).split('\n');
    ASSERT_EQ(lines.size(), 314);  // 313 lines and the empty piece after the last line end
    EXPECT_EQ(lines[0], "1\r");
    EXPECT_EQ(lines[1 + 65], "12695295\r") << "slot 65, the A key: left little finger";
    EXPECT_EQ(lines[302], "3060\r");
    EXPECT_EQ(lines[307], "\"\"\r");
    EXPECT_EQ(lines[312], "\"\"\r");
}

TEST_F(Settings, EveryFileReadsBackAsWritten)
{
    // Reading then writing back must reproduce the default bytes exactly, so no reader drops or
    // alters what its writer wrote.
    for (const DefaultFile& file : defaultfiles()) {
        ASSERT_TRUE(file.writeDefaults(nullptr)) << file.name;
        const QByteArray written = bytesof(file.path);
        ASSERT_TRUE(file.readAndWriteBack()) << file.name;
        EXPECT_EQ(bytesof(file.path), written) << file.name;
    }
}

TEST_F(Settings, MissingFilesGiveDefaultsAndSayWhy)
{
    int problems = 0;
    // problems collects RecordReader flags; the later reads pass no pointer, so the argument can
    // be left out.
    EXPECT_EQ(readromakana(&problems).nyuuryoku, "roma");
    EXPECT_TRUE(problems & RecordReader::missingFile);
    EXPECT_EQ(readtimesetting().starttimekankaku, 3);
    EXPECT_EQ(readhaikei().backcolor, 8404992);
    EXPECT_EQ(readkeyhairetu().keycolor, defaultkeycolors());
    EXPECT_EQ(readjisakusetting().jisakulevel[13], u"ニ級");
    EXPECT_EQ(readwindowsiti().itikanjikotei, 2880);
}

TEST_F(Settings, ShortFilesKeepWhatTheyHoldAndDefaultTheRest)
{
    // Only one line of three numbers is present. Its values are kept, 100 as the first and 300 as
    // the third. The later fields checked take their defaults, and the file reports shortFile.
    writebytes(settingsPath::windowsiti, " 100  200  300 \n");
    int problems = 0;
    const WindowsitiSettings w = readwindowsiti(&problems);
    EXPECT_TRUE(problems & RecordReader::shortFile);
    EXPECT_EQ(w.itienglishscroll, 100);
    EXPECT_EQ(w.itikanjiscroll, 300);
    EXPECT_EQ(w.itienglishkotei, 1440);
    EXPECT_EQ(w.fontkanji, defaultLineFont);

    writebytes(settingsPath::keyview, "0,1,0\n");
    const KeyviewSettings k = readkeyview(&problems);
    EXPECT_EQ(k.keyviewflags[0], 0);
    EXPECT_EQ(k.keyviewflags[1], 1);
    EXPECT_EQ(k.keyviewflags[3], 1);  // fu, from the defaults
    EXPECT_TRUE(problems & RecordReader::shortFile);
}

TEST_F(Settings, ValuesOfTheWrongKindTakeTheirDefaultAloneOthersAreKeptAsRead)
{
    // Only the first line is of the wrong kind, so only backcolor falls back. The unquoted path is
    // read whole with its backslashes, and "-240 " is read as -240. Six lines are present, so
    // problems is exactly wrongKind, with no shortFile.
    writebytes(settingsPath::haikei, "abc\r\nC:\\pic\\sky.jpg\r\n 0 \r\n 0 \r\n-240 \r\n 15 \r\n");
    int problems = 0;
    const HaikeiSettings h = readhaikei(&problems);
    EXPECT_EQ(problems, RecordReader::wrongKind);
    EXPECT_EQ(h.backcolor, 8404992);
    EXPECT_EQ(h.haikeiimage, "C:\\pic\\sky.jpg");
    EXPECT_EQ(h.haikeiimagenasi, 0);
    EXPECT_EQ(h.haikeitop, -240);
    EXPECT_EQ(h.haikeileft, 15);

    // Forty values, the first a 2, which is kept as read. problems now reads 0 though it held
    // wrongKind before, so each read sets problems rather than adding to it.
    writebytes(settingsPath::keyview, QByteArray("2,") + QByteArray("0,").repeated(38) + "0\r\n");
    EXPECT_EQ(readkeyview(&problems).keyviewflags[0], 2);
    EXPECT_EQ(problems, 0);

    writebytes(settingsPath::romakana, "\"ROMA\"\r\n");
    EXPECT_EQ(readromakana().nyuuryoku, "ROMA");
}

struct CountdownRow {
    const char* name;
    QByteArray file;
    qint64 seconds;
};

class CountdownOnReading : public Settings, public ::testing::WithParamInterface<CountdownRow> { };

// The file is read within the countdown window's range: nothing counts down for ever.
TEST_P(CountdownOnReading, IsClampedAsTheWindowClampsWhatItSaves)
{
    writebytes(settingsPath::timesetting, GetParam().file);
    EXPECT_EQ(readtimesetting().starttimekankaku, GetParam().seconds);
}

// The count is held to 1..9: 10 and the huge value give 9, and 0 and -4 give 1. A text or an empty
// file gives the default 3 instead.
INSTANTIATE_TEST_SUITE_P(Files, CountdownOnReading,
    ::testing::Values(CountdownRow{"InRange", "7\r\n", 7}, CountdownRow{"Huge", "99999999999999\r\n", 9},
        CountdownRow{"TooLarge", "10\r\n", 9}, CountdownRow{"Zero", "0\r\n", 1}, CountdownRow{"Negative", "-4\r\n", 1},
        CountdownRow{"NotANumber", "\"abc\"\r\n", 3}, CountdownRow{"Empty", "", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, TypedAndChosenTextsComeBackWholeWithCommasQuotesAndBlanks)
{
    // Texts with commas, quotes, leading blanks or nothing at all must come back unchanged,
    // whatever form the writer gives them.
    WindowsitiSettings w;
    w.fontkanji = "Font, \"Q\"";
    w.sampleenglish = "a,b";
    w.samplehiragana = "  \"c\"";
    w.samplekanji = "";
    ASSERT_TRUE(writewindowsiti(w));
    const WindowsitiSettings back = readwindowsiti();
    EXPECT_EQ(back.fontkanji, w.fontkanji);
    EXPECT_EQ(back.sampleenglish, w.sampleenglish);
    EXPECT_EQ(back.samplehiragana, w.samplehiragana);
    EXPECT_EQ(back.samplekanji, "");

    HaikeiSettings h;
    h.haikeiimage = "pictures/a,b \"c\".png";
    h.haikeiimagenasi = 0;
    h.haikeitop = -240;
    ASSERT_TRUE(writehaikei(h));
    const HaikeiSettings hback = readhaikei();
    EXPECT_EQ(hback.haikeiimage, h.haikeiimage);
    EXPECT_EQ(hback.haikeiimagenasi, 0);
    EXPECT_EQ(hback.haikeitop, -240);
}

TEST_F(Settings, TheSmallWindowCaptionComesBackCutAtItsComma)
{
    // The caption is written bare, and the reader stops at its comma, so "abc,def" comes back as
    // "abc".
    MiniSettings m{1, "abc,def"};
    ASSERT_TRUE(writemini(m));
    EXPECT_EQ(bytesof(settingsPath::mini), " 1 \r\nabc,def\r\n");
    EXPECT_EQ(readmini().minicaption, "abc");
}

TEST_F(Settings, CustomWordCountsKeepTheirKind)
{
    JisakuSettings j;
    j.jisakumojisuu = value(412);
    j.levelkankaku = value(169);
    j.jisakuword = u"my \"words\".txt"_qs;
    ASSERT_TRUE(writejisakusetting(j));
    const QList<QByteArray> lines = bytesof(settingsPath::jisakusetting).split('\n');
    EXPECT_EQ(lines[0], cp932(u"\"my ”words”.txt\"\r"_qs));
    EXPECT_EQ(lines[4], "412\r");
    EXPECT_EQ(lines[7], "169\r");
    const JisakuSettings back = readjisakusetting();
    EXPECT_TRUE(back.jisakumojisuu.isnumber());
    EXPECT_EQ(back.jisakumojisuu.tointeger(), 412);
    EXPECT_TRUE(readjisakusetting().levelkankaku == value(169));
}

TEST_F(Settings, AFailedWriteReportsItsError)
{
    ASSERT_TRUE(writetimesetting({7}));
    // The first write succeeds. Removing the folder then makes the second write fail, and the
    // error must say why.
    QDir("data/setting").removeRecursively();
    QString error;
    EXPECT_FALSE(writetimesetting({5}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Every settings file, saved while the disk takes nothing: the save fails with its
// reason, the file keeps its old bytes and nothing is left beside it.
TEST_F(Settings, ASaveTheDiskRefusesFailsAndKeepsTheOldFile)
{
    // File by file: old bytes are put in place, and the save in a child where the disk takes
    // nothing must fail with a reason. It must keep the old bytes and leave no other file in the
    // folder. Removing the file afterwards keeps the next round's listing to its own file.
    const QByteArray old = "old bytes\r\n";
    for (const DefaultFile& file : defaultfiles()) {
        writebytes(file.path, old);
        EXPECT_EQ(savewithnoroomonthedisk(file.writeDefaults), 0) << file.name;
        EXPECT_EQ(bytesof(file.path), old) << file.name;
        EXPECT_EQ(QDir(settingsPath::folder).entryList(QDir::Files), QStringList{QFileInfo(file.path).fileName()})
            << file.name;
        QFile::remove(file.path);
    }
}

// Positions far beyond any window (a hand-edited or damaged file) were never
// written by a window: each file reads as damaged, alike, and the position takes
// its default, so that turning it into pixels stays within an int.
TEST_F(Settings, PositionsBeyondAnyWindowReadAsDamagedAndTakeTheirDefaults)
{
    // The values lie just past settingsTwipsLimit, beyond the int range, and at ±1e300. The
    // writers accept them, so the check falls on reading.
    for (const double far : {settingsTwipsLimit + 1, -3e9, 1e300, -1e300}) {
        WindowsitiSettings windowsiti;
        windowsiti.itienglishscroll = windowsiti.itikanjikotei = far;
        ASSERT_TRUE(writewindowsiti(windowsiti));
        HaikeiSettings haikei;
        haikei.haikeitop = haikei.haikeileft = far;
        ASSERT_TRUE(writehaikei(haikei));
        KeyhairetuSettings keyhairetu;
        keyhairetu.linekeyx[1] = keyhairetu.linekeyx[5] = far;
        ASSERT_TRUE(writekeyhairetu(keyhairetu));

        int problems[3] = {};
        const WindowsitiSettings w = readwindowsiti(&problems[0]);
        const HaikeiSettings h = readhaikei(&problems[1]);
        const KeyhairetuSettings k = readkeyhairetu(&problems[2]);
        // Each of the three files reports outOfRange and no other flag.
        for (const int found : problems) EXPECT_EQ(found, RecordReader::outOfRange) << far;
        const WindowsitiSettings wd;
        const HaikeiSettings hd;
        const KeyhairetuSettings kd;
        EXPECT_EQ(w.itienglishscroll, wd.itienglishscroll) << far;
        EXPECT_EQ(w.itikanjikotei, wd.itikanjikotei) << far;
        EXPECT_EQ(h.haikeitop, hd.haikeitop) << far;
        EXPECT_EQ(h.haikeileft, hd.haikeileft) << far;
        EXPECT_EQ(k.linekeyx[1], kd.linekeyx[1]) << far;
        EXPECT_EQ(k.linekeyx[5], kd.linekeyx[5]) << far;
        EXPECT_EQ(w.itihiraganascroll, 480);
    }
    // At the bounds a position is kept.
    HaikeiSettings edge;
    // The bounds are inclusive: ±settingsTwipsLimit is kept with no problem. problems starts at
    // -1, so a read that never sets it fails.
    edge.haikeitop = settingsTwipsLimit;
    edge.haikeileft = -settingsTwipsLimit;
    ASSERT_TRUE(writehaikei(edge));
    int problems = -1;
    const HaikeiSettings read = readhaikei(&problems);
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(read.haikeitop, settingsTwipsLimit);
    EXPECT_EQ(read.haikeileft, -settingsTwipsLimit);
}

// One text field with its length limit and the value it must fall back to, reached through a write
// callback and a read callback.
struct TextField {
    const char* name;
    int limit;
    QString fallback;
    std::function<bool(const QString&)> write;  // writes a file holding the text in the field
    std::function<QString(int* problems)> read;
};

// A text field that is a plain member of its settings.
template <typename S>
TextField textfield(const char* name, int limit, const QString& fallback, QString S::*member,
    bool (*write)(const S&, QString*), S (*read)(int*))
{
    // write sets the member on a default-constructed S and writes it with no error pointer; read
    // returns that member of what the file's read gives.
    return {name, limit, fallback,
        [=](const QString& text) {
            S settings;
            settings.*member = text;
            return write(settings, nullptr);
        },
        [=](int* problems) { return read(problems).*member; }};
}

// Every text a settings file holds has a length limit: up to it the text is kept,
// beyond it the file reads as damaged and the field takes its default, the others
// keep theirs (the time-limit field of the custom words stands for them).
TEST_F(Settings, ATextLongerThanItsFieldReadsAsDamagedAndTakesItsDefault)
{
    const JisakuSettings jisakuDefaults;
    const QList<TextField> fields = {
        {"jisakuword", settingsPathLimit, jisakuDefaults.jisakuword,
            [](const QString& t) {
                JisakuSettings s;
                s.jisakuword = t;
                s.jisakurandom = 0;
                return writejisakusetting(s);
            },
            [](int* p) {
                const JisakuSettings s = readjisakusetting(p);
                return s.jisakurandom == 0 ? s.jisakuword : u"other fields lost"_qs;
            }},
        textfield("jisakumusic", settingsPathLimit, QString(), &JisakuSettings::jisakumusic, &writejisakusetting,
            &readjisakusetting),
        {"jisakulevel", settingsTextLimit, builtinlevelname(59),
            [](const QString& t) {
                JisakuSettings s;
                s.jisakulevel[59] = t;
                return writejisakusetting(s);
            },
            [](int* p) { return readjisakusetting(p).jisakulevel[59]; }},
        {"jisakumojisuu", settingsTextLimit, u"300"_qs,
            [](const QString& t) {
                JisakuSettings s;
                // The count is a value built from the text and compared by its totext. Its
                // fallback "300" matches the default written for it.
                s.jisakumojisuu = value(t);
                return writejisakusetting(s);
            },
            [](int* p) { return readjisakusetting(p).jisakumojisuu.totext(); }},
        textfield("haikeiimage", settingsPathLimit, QString(), &HaikeiSettings::haikeiimage, &writehaikei, &readhaikei),
        textfield("minicaption", settingsTextLimit, u"N7V"_qs, &MiniSettings::minicaption, &writemini, &readmini),
        textfield("samplekanji", settingsTextLimit, u"日本語"_qs, &WindowsitiSettings::samplekanji, &writewindowsiti,
            &readwindowsiti),
        textfield("gaidomessage", settingsTextLimit, QString(), &KeyhairetuSettings::gaidomessage, &writekeyhairetu,
            &readkeyhairetu),
        {"passentry", settingsTextLimit, QString(),
            [](const QString& t) {
                PasswordEntries s;
                s.passentry[3] = t;
                return writepasswordini(s);
            },
            [](int* p) { return readpasswordini(p).passentry[3]; }},
    };
    for (const TextField& field : fields) {
        // Exactly the limit, in a character outside ASCII, must read back whole with problems 0.
        const QString longest(field.limit, u'あ');
        ASSERT_TRUE(field.write(longest)) << field.name;
        int problems = -1;
        EXPECT_EQ(field.read(&problems), longest) << field.name;
        EXPECT_EQ(problems, 0) << field.name;

        // The longer far beyond its field, yet within the file's limit.
        for (const qsizetype length : {qsizetype(field.limit) + 1, qsizetype(smallFileLimits.filebytes / 2)}) {
            ASSERT_TRUE(field.write(QString(length, u'x'))) << field.name;
            EXPECT_EQ(field.read(&problems), field.fallback) << field.name << " " << length;
            EXPECT_TRUE(problems & RecordReader::tooLong) << field.name << " " << length;
        }
    }
}

// A settings file of a gigabyte (a hole of zero bytes, taking no room on the disk)
// is refused before it is read: its reader says so and gives the defaults.
TEST_F(Settings, AFileFarLargerThanTheGameWritesIsRefusedUnreadAndGivesTheDefaults)
{
    // For each file: write the defaults, grow the file to 1 GiB, and read it. Less than 1 MiB may
    // be read, and tooLarge must be set. Writing what was read must give back the default bytes.
    foreachsettingsfile([](const auto& file) {
        using Read = typename std::decay_t<decltype(file)>::settings;
        const std::string name = QFileInfo(file.path).fileName().toStdString();
        ASSERT_TRUE(file.write(Read{}, nullptr)) << name;
        const QByteArray defaults = bytesof(file.path);
        fixtures::makehuge(file.path, qint64(1) << 30);
        const qint64 before = fixtures::bytesread();
        int problems = 0;
        const Read read = file.read(&problems);
        EXPECT_LT(fixtures::bytesread() - before, qint64(1) << 20) << name;
        EXPECT_TRUE(problems & RecordReader::tooLarge) << name;
        ASSERT_TRUE(file.write(read, nullptr)) << name;
        EXPECT_EQ(bytesof(file.path), defaults) << name;
    });
}

// The largest settings file a window writes, the custom words with both paths and
// every level name at their longest, reads back whole, far within the limit.
TEST_F(Settings, TheLargestFileTheWindowsWriteReadsBackWhole)
{
    // Both paths and every level name are at their limits. The written file must be under a
    // twentieth of smallFileLimits.filebytes, and it must read back with no problem to the same
    // bytes.
    JisakuSettings longest;
    longest.jisakuword = QString(settingsPathLimit, u'あ');
    longest.jisakumusic = QString(settingsPathLimit, u'い');
    for (QString& level : longest.jisakulevel) level = QString(settingsTextLimit, u'う');
    ASSERT_TRUE(writejisakusetting(longest));
    const QByteArray written = bytesof(settingsPath::jisakusetting);
    EXPECT_LT(written.size() * 20, smallFileLimits.filebytes);
    int problems = -1;
    ASSERT_TRUE(writejisakusetting(readjisakusetting(&problems)));
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(bytesof(settingsPath::jisakusetting), written);
}

TEST(FingerChart, EveryTypingKeyHasAFingerColourAndBothHandsMirror)
{
    // Indexed by key code. Each listed typing key and each letter 'A' to 'Z' must hold a value
    // other than 16777215, which this test takes as no finger colour.
    const auto colors = defaultkeycolors();
    const int typingKeys[] = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105,
        189, 222, 220, 192, 219, 187, 186, 221, 188, 190, 191, 0, 16, 17};
    for (const int code : typingKeys) EXPECT_NE(colors[code], 16777215) << code;
    for (int code = 65; code <= 90; ++code) EXPECT_NE(colors[code], 16777215) << code;
    EXPECT_EQ(colors['A'], colors[186]);  // left little, right little
    EXPECT_EQ(colors['F'], colors['J']);  // both index fingers
    EXPECT_EQ(colors[2], colors[3]);  // the Enter pieces share one colour
    EXPECT_EQ(colors[3], colors[26]);
    EXPECT_EQ(colors[40], colors[95]);  // the thumb swatch shows the space bar's colour
    // Keys of different fingers must differ, so the chart is not one colour throughout.
    EXPECT_NE(colors['F'], colors['D']);
}

TEST(LevelNames, LadderOfSixty)
{
    // Indices 0 to 59 give the sixty names; 60 is past the ladder and gives an empty string.
    EXPECT_EQ(builtinlevelname(0), u"無級");
    EXPECT_EQ(builtinlevelname(13).at(0), QChar(0x30CB));
    EXPECT_EQ(builtinlevelname(20), u"Ｃ級");
    EXPECT_EQ(builtinlevelname(59), u"打神");
    EXPECT_EQ(builtinlevelname(60), "");
}
