/*
 * Tests the self-made word settings window that opens over the title screen. Each test opens it
 * with the title's button through the fixture's press, okafter or closing helpers, changes
 * controls or presses keys, and then checks the window and the settings file on disk. The
 * fixture's file helpers let a test write a word list or a stored settings file before opening the
 * window, and compare the file's bytes or read-back values afterwards. Parameterised suites cover
 * how the whole-list count comes from a word list, and which inputs make OK refuse. Opening locks
 * the title, so several tests also check that closing unlocks it.
 */
#include "settingsfixture.h"

#include "core/common/codepage.h"
#include "core/common/levelnames.h"
#include "core/common/passwords.h"
#include "core/common/recordfile.h"
#include "platform/twips.h"
#include "ui/common/pictures.h"
#include "ui/settings/frmjisakusetting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

// The settings file, relative to the test's working folder: the window reads it on opening and
// rewrites it on OK.
const QString settingFile = u"data/setting/jisakusetting.ini"_s;

class JisakuSettingWindow : public SettingsWindowTest {
protected:
    // A QPointer, so a test can see the window become null once it has closed and gone, as the
    // Enter test checks after pressing Return.
    QPointer<frmjisakusetting> open() { return press<frmjisakusetting>(title->cmdjisakusetting); }

    // The three words of the count example: あい・う, - (display えお), か/き.
    void writewords(const QString& path = u"words.txt"_s)
    {
        // Encoded in code page 932 with CRLF line ends and a blank last line; the refusal cases
        // show the window also accepts UTF-8 and refuses bytes that fit neither.
        writebytes(path, encodecp932(u"あいう\r\nあい・う\r\nえお\r\n-\r\nかき\r\nか/き\r\n\r\n"_s));
    }

    // Opens the window, lets `edit` change it and presses OK; returns the saved settings.
    template <typename Edit> JisakuSettings saveafter(Edit edit)
    {
        okafter<frmjisakusetting>(title->cmdjisakusetting, edit);
        return readjisakusetting();
    }
};

TEST_F(JisakuSettingWindow, OpensOverTheTitleLockedWithTheSavedSettings)
{
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"N7V v1.0β15.2　自作ワード設定"_s);
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(w->parentWidget(), title->parentWidget());
    // The window is a child of the title's parent, not a top-level window, so it covers the title
    // at the same origin.
    EXPECT_FALSE(w->isWindow()) << "a full-size window lies inside the frame";
    EXPECT_EQ(w->mapToGlobal(QPoint(0, 0)), title->mapToGlobal(QPoint(0, 0)));
    // Both sizes are in twips and pxsize converts them to pixels, so the check holds at any screen
    // resolution.
    EXPECT_EQ(w->size(), pxsize(9915, 7635));
    EXPECT_EQ(w->txtjisakuword->text(), u"data/data/jisakusample.txt"_s);
    EXPECT_TRUE(w->chkrandom->isChecked());
    EXPECT_TRUE(w->chkspace->isChecked());
    EXPECT_TRUE(w->opjisakumojisitei->isChecked());
    EXPECT_EQ(w->txtjisakumojisuu->text(), u"300"_s);
    EXPECT_EQ(w->txtlevelkankaku->text(), u"12"_s);
    EXPECT_EQ(w->txtjisakulevel[20]->text(), u"Ｃ級"_s);
    // Each threshold caption is its index times the interval of 12, so index 1 shows 12 and index
    // 59 shows 59 × 12 = 708.
    EXPECT_EQ(w->lbljisakulevel[0]->text(), u" 0～"_s);
    EXPECT_EQ(w->lbljisakulevel[1]->text(), u" 12～"_s);
    EXPECT_EQ(w->lbljisakulevel[59]->text(), u" 708～"_s);
    // The demonstration frame stays hidden unless the twelfth password is stored, as a later test
    // shows.
    EXPECT_FALSE(w->framepcdemo->isVisibleTo(w));
}

TEST_F(JisakuSettingWindow, OkWithoutChangesRewritesTheSameBytes)
{
    const QByteArray fresh = readbytes(settingFile);
    // A fresh file holds 69 CRLF-ended lines, the same count the quote test reads back as values.
    ASSERT_EQ(fresh.count("\r\n"), 69);
    saveafter([](frmjisakusetting&) {});
    // The bytes must match exactly, so quoting and number forms have to survive a read and a write
    // unchanged.
    EXPECT_EQ(readbytes(settingFile), fresh);
    EXPECT_TRUE(title->isEnabled());

    // A count the window counted itself is written bare and read back the same.
    writewords();
    // Stores a count as a number, the form the window itself writes in whole-list mode, then
    // checks OK keeps that unquoted form.
    JisakuSettings counted = readjisakusetting();
    counted.jisakuword = u"words.txt"_s;
    counted.jisakumojiutikiri = 1;
    counted.jisakumojisuu = value(9);
    ASSERT_TRUE(writejisakusetting(counted));
    const QByteArray before = readbytes(settingFile);
    saveafter([](frmjisakusetting&) {});
    EXPECT_EQ(readbytes(settingFile), before);
}

TEST_F(JisakuSettingWindow, CancelEscAndCloseChangeNothingAndUnlockTheTitle)
{
    // The edit changes a checkbox and a level name, so any of them reaching the file would break
    // the byte comparison the helper makes.
    expectclosingwithoutokchangesnothing<frmjisakusetting>(
        title->cmdjisakusetting, settingFile, [](frmjisakusetting& w) -> QWidget* {
            w.chkrandom->setChecked(false);
            w.txtjisakulevel[0]->setText(u"変更"_s);
            return w.txtjisakulevel[0];
        });
}

TEST_F(JisakuSettingWindow, OkSavesEveryControlInItsLine)
{
    const JisakuSettings saved = saveafter([](frmjisakusetting& w) {
        w.txtjisakuword->setText(u"mywords.txt"_s);
        w.chkrandom->setChecked(false);
        w.chkspace->setChecked(false);
        w.txtjisakumojisuu->setText(u"450"_s);
        w.chkjisakumusicsaisei->setChecked(true);
        w.txtjisakumusic->setText(u"tune.mid"_s);
        w.txtlevelkankaku->setText(u"20"_s);
        w.txtjisakulevel[0]->setText(u"はじめ"_s);
        w.txtjisakulevel[59]->setText(u"神"_s);
    });
    EXPECT_EQ(saved.jisakuword, u"mywords.txt"_s);
    EXPECT_EQ(saved.jisakurandom, 0);
    EXPECT_EQ(saved.jisakuspace, 0);
    // The given-count option is checked by default and left alone, so whole-list mode is saved as
    // 0.
    EXPECT_EQ(saved.jisakumojiutikiri, 0);
    EXPECT_EQ(saved.jisakumojisuu.totext(), u"450"_s);
    EXPECT_EQ(saved.jisakumusicsaisei, 1);
    EXPECT_EQ(saved.jisakumusic, u"tune.mid"_s);
    EXPECT_EQ(saved.levelkankaku.totext(), u"20"_s);
    // The demonstration frame is hidden without the password, and its checkbox is not touched
    // here.
    EXPECT_EQ(saved.pcdemo, 0);
    EXPECT_EQ(saved.jisakulevel[0], u"はじめ"_s);
    EXPECT_EQ(saved.jisakulevel[59], u"神"_s);
    // An untouched level name keeps its stored value.
    EXPECT_EQ(saved.jisakulevel[1], u"無級"_s);
}

TEST_F(JisakuSettingWindow, IntervalClampsAndTheCaptionsFollowOnTheNextOpening)
{
    const struct {
        const char16_t* typed;
        QByteArray line;
        const char16_t* caption59;
    } rows[] = {{u"200", "169", u" 9971～"}, {u"0", "1", u" 59～"}, {u"12", "\"12\"", u" 708～"}};
    for (const auto& row : rows) {
        saveafter([&](frmjisakusetting& w) { w.txtlevelkankaku->setText(QString::fromUtf16(row.typed)); });
        // Index 7 is the eighth line; splitting at '\n' leaves the '\r' on each piece.
        EXPECT_EQ(readbytes(settingFile).split('\n').at(7), row.line + '\r');
        QPointer<frmjisakusetting> w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->lbljisakulevel[59]->text(), QString::fromUtf16(row.caption59));
        // Closes the window, so the next row's OK opens a fresh window that reads the file just
        // written.
        w->cmdreturn->click();
        settle();
    }
}

TEST_F(JisakuSettingWindow, CaptionsDoNotFollowTheBoxBeforeOk)
{
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    w->txtlevelkankaku->setText(u"100"_s);
    // The captions are computed only when the window opens, so a new interval shows only after OK
    // and a reopening.
    EXPECT_EQ(w->lbljisakulevel[1]->text(), u" 12～"_s);
}

struct CountCase {
    const char* name;
    // Sets the separator checkbox, which changes the count taken from the same word list.
    bool separators;
    qint64 count;
};

class JisakuSettingCount : public JisakuSettingWindow, public ::testing::WithParamInterface<CountCase> { };

TEST_P(JisakuSettingCount, WholeListEndModeSavesTheCountedKanaBare)
{
    writewords();
    const JisakuSettings saved = saveafter([](frmjisakusetting& w) {
        w.txtjisakuword->setText(u"words.txt"_s);
        w.opjisakumojiutikiri->setChecked(true);
        w.chkspace->setChecked(GetParam().separators);
        // In whole-list mode OK ignores the box text and replaces it with the count taken from the
        // word list.
        w.txtjisakumojisuu->setText(u"not looked at"_s);
    });
    EXPECT_EQ(saved.jisakumojiutikiri, 1);
    // The derived count is saved as a number, unlike a typed count, which is saved as text.
    EXPECT_TRUE(saved.jisakumojisuu.isnumber());
    EXPECT_EQ(saved.jisakumojisuu.tointeger(), GetParam().count);
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtjisakumojisuu->text(), QString::number(GetParam().count));
    EXPECT_TRUE(w->opjisakumojiutikiri->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Separators, JisakuSettingCount,
    ::testing::Values(CountCase{"WithSeparators", true, 9}, CountCase{"WithoutSeparators", false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JisakuSettingWindow, GivenCountEndModeSavesTheBoxText)
{
    writewords();
    const JisakuSettings saved = saveafter([](frmjisakusetting& w) {
        w.txtjisakuword->setText(u"words.txt"_s);
        w.opjisakumojisitei->setChecked(true);
        w.txtjisakumojisuu->setText(u"25"_s);
    });
    // A typed count stays text even when a readable word file is named.
    EXPECT_TRUE(saved.jisakumojisuu.istext());
    EXPECT_EQ(saved.jisakumojisuu.totext(), u"25"_s);
}

// What OK refuses: the window stays open with its message, the file is unchanged
// and the count box keeps its text.
struct RefusalCase {
    const char* name;
    const char16_t* wordfile;  // nullptr: no file
    QByteArray bytes;
    // Chooses the whole-list option when true and the given-count option otherwise.
    bool wholelist;
    const char16_t* count;
    const char16_t* interval;
    const char16_t* message;  // a part of the message shown
};

class JisakuSettingRefusal : public JisakuSettingWindow, public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(JisakuSettingRefusal, KeepsTheWindowOpenWithAMessageAndChangesNothing)
{
    const RefusalCase& row = GetParam();
    // A row without a file writes nothing, so the window is pointed at missing.txt, which does not
    // exist.
    if (row.wordfile) writebytes(QString::fromUtf16(row.wordfile), row.bytes);
    const QByteArray before = readbytes(settingFile);
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    w->txtjisakuword->setText(row.wordfile ? QString::fromUtf16(row.wordfile) : u"missing.txt"_s);
    (row.wholelist ? w->opjisakumojiutikiri : w->opjisakumojisitei)->setChecked(true);
    w->txtjisakumojisuu->setText(QString::fromUtf16(row.count));
    w->txtlevelkankaku->setText(QString::fromUtf16(row.interval));
    w->cmddesire->click();
    settle();
    // The window must still exist after OK, because a refused OK neither closes it nor saves.
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(title->isEnabled());
    EXPECT_TRUE(w->lblwriteerror->isVisible());
    EXPECT_TRUE(w->lblwriteerror->text().contains(QString::fromUtf16(row.message)))
        << w->lblwriteerror->text().toStdString();
    // A refused OK leaves the count box as typed and does not fill in a derived count.
    EXPECT_EQ(w->txtjisakumojisuu->text(), QString::fromUtf16(row.count));
    EXPECT_EQ(readbytes(settingFile), before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, JisakuSettingRefusal,
    ::testing::Values(RefusalCase{"MissingWordFile", nullptr, {}, true, u"300", u"12", u"missing.txt"},
        RefusalCase{
            "NeitherUtf8NorCodePage932", u"bytes.txt", "\xFF\xFE\x80\r\n-\r\n\r\n", true, u"300", u"12", u"bytes.txt"},
        RefusalCase{"DisplayWithoutReading", u"half.txt", encodecp932(u"ねこ\r\n"_s), true, u"300", u"12", u"half.txt"},
        RefusalCase{"NoWords", u"empty.txt", "\r\n", true, u"300", u"12", u"単語がありません"},
        RefusalCase{"EmptyCount", u"words.txt", {}, false, u"", u"12", u"1から32767"},
        RefusalCase{"CountNotANumber", u"words.txt", {}, false, u"三百", u"12", u"1から32767"},
        RefusalCase{"CountTooLarge", u"words.txt", {}, false, u"40000", u"12", u"1から32767"},
        RefusalCase{"EmptyInterval", u"words.txt", {}, false, u"300", u"", u"1から169"},
        RefusalCase{"IntervalNotANumber", u"words.txt", {}, false, u"300", u"十二", u"1から169"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JisakuSettingWindow, TooManyWordsForTheGameAreRefused)
{
    QString text;
    // 5001 words, each a "か" line and a "-" line, one more than the 5000 the message names.
    for (int i = 0; i < 5001; ++i) text += u"か\r\n-\r\n"_s;
    writebytes("many.txt", encodecp932(text + u"\r\n"_s));
    const QByteArray before = readbytes(settingFile);
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    w->txtjisakuword->setText(u"many.txt"_s);
    w->opjisakumojiutikiri->setChecked(true);
    w->cmddesire->click();
    settle();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->lblwriteerror->text().contains(u"5000"_s));
    EXPECT_EQ(readbytes(settingFile), before);
}

TEST_F(JisakuSettingWindow, APipeOrADeviceAsTheWordFileGivesAMessageWithoutWaiting)
{
    // A named pipe in the working folder: opening it for reading would wait for a writer, and
    // /dev/zero never ends, so each must give a message and let OK return.
    ASSERT_EQ(mkfifo("words.fifo", 0600), 0);
    const QByteArray before = readbytes(settingFile);
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    w->opjisakumojiutikiri->setChecked(true);
    for (const QString& path : {u"words.fifo"_s, u"/dev/zero"_s}) {
        w->txtjisakuword->setText(path);
        w->cmddesire->click();
        settle();
        ASSERT_FALSE(w.isNull()) << path.toStdString();
        EXPECT_TRUE(w->lblwriteerror->text().contains(path)) << w->lblwriteerror->text().toStdString();
    }
    EXPECT_EQ(readbytes(settingFile), before);
}

TEST_F(JisakuSettingWindow, AWriteThatFailsKeepsTheWindowOpen)
{
    // The shared helper makes saving fail and checks that the window stays open.
    expectokthatcannotsavekeepsthewindow<frmjisakusetting>(title->cmdjisakusetting, settingFile);
}

TEST_F(JisakuSettingWindow, TextsWithADoubleQuoteReadBackWhole)
{
    const JisakuSettings saved = saveafter([](frmjisakusetting& w) {
        w.txtjisakumusic->setText(u"my \"best\" tune.mid"_s);
        w.txtjisakulevel[3]->setText(u"\"名人\""_s);
    });
    // An ASCII double quote in a text is saved as a full-width ”, since the file marks texts with
    // ASCII quotes.
    EXPECT_EQ(saved.jisakumusic, u"my ”best” tune.mid"_s);
    EXPECT_EQ(saved.jisakulevel[3], u"”名人”"_s);
    EXPECT_EQ(saved.jisakulevel[4], u"初級"_s);
    RecordReader in(settingFile);
    // Reading exactly 69 values and then being at the end shows no text was split or merged at a
    // quote.
    for (int line = 0; line < 69; ++line) in.readvalue();
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atend());
}

TEST_F(JisakuSettingWindow, AMissingOrShortFileOpensWithTheDefaults)
{
    // With no file, the window shows the default word file and interval.
    QFile::remove(settingFile);
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtjisakuword->text(), u"data/data/jisakusample.txt"_s);
    EXPECT_EQ(w->txtlevelkankaku->text(), u"12"_s);
    w->cmdreturn->click();
    settle();

    // A file of only two lines: the word file and 0 for random order; every later field keeps its
    // default.
    writebytes(settingFile, "\"short.txt\"\r\n0\r\n");
    w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtjisakuword->text(), u"short.txt"_s);
    EXPECT_FALSE(w->chkrandom->isChecked());
    EXPECT_TRUE(w->chkspace->isChecked());
    EXPECT_EQ(w->txtjisakumojisuu->text(), u"300"_s);
    EXPECT_EQ(w->txtjisakulevel[59]->text(), builtinlevelname(59));
}

TEST_F(JisakuSettingWindow, DemonstrationFrameShowsOnlyWithTheTwelfthPassword)
{
    JisakuSettings stored = readjisakusetting();
    stored.pcdemo = 1;
    ASSERT_TRUE(writejisakusetting(stored));
    PasswordEntries entries;
    // Passwords 1 to 11 are correct, so only the twelfth decides whether the frame shows.
    for (int k = 1; k <= 11; ++k) entries.passentry[k] = password(k);
    entries.passentry[12] = u"あったかぁ~"_s;  // a half-width tilde matches nothing
    ASSERT_TRUE(writepasswordini(entries));
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->framepcdemo->isVisibleTo(w));
    EXPECT_TRUE(w->chkpcdemo->isChecked());
    w->cmddesire->click();
    settle();
    EXPECT_EQ(readjisakusetting().pcdemo, 1) << "a hidden option keeps its stored value";

    // With the correct twelfth password the frame shows, and its checkbox is saved as set.
    entries.passentry[12] = password(12);
    ASSERT_TRUE(writepasswordini(entries));
    w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->framepcdemo->isVisibleTo(w));
    w->chkpcdemo->setChecked(false);
    w->cmddesire->click();
    settle();
    EXPECT_EQ(readjisakusetting().pcdemo, 0);
}

TEST_F(JisakuSettingWindow, BrowseButtonsFillTheBoxesThroughTheOpenFileDialog)
{
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    // Dialog answers are taken in order: a path for the first browse, then nullopt, which acts as
    // Cancel.
    dialogs.files << u"/home/player/words.txt"_s << std::nullopt;
    w->cmddialogword->click();
    EXPECT_EQ(w->txtjisakuword->text(), u"/home/player/words.txt"_s);
    w->txtjisakumusic->setText(u"old.mid"_s);
    w->cmddialogmusic->click();
    EXPECT_EQ(w->txtjisakumusic->text(), u"old.mid"_s) << "Cancel keeps the box";
    ASSERT_EQ(dialogs.log.size(), 2);
    // The fixture logs each dialog as "open", the box's current text as the starting path, and the
    // filter.
    EXPECT_EQ(dialogs.log[0], u"open data/data/jisakusample.txt "_s + jisakuwordfilter);
    EXPECT_EQ(dialogs.log[1], u"open old.mid "_s + jisakumusicfilter);
    EXPECT_TRUE(jisakumusicfilter.startsWith(u"全てのメディアファイル|*.cda;*.mid;"_s));
    EXPECT_TRUE(jisakumusicfilter.endsWith(u"|すべてのファイル (*.*)|*.*|"_s));
    // The filter is written as description|pattern| pairs, so 18 bars make 9 pairs.
    EXPECT_EQ(jisakumusicfilter.count(u'|'), 18);
}

// The demonstration option a password reveals appears inside the window, in the
// place left free for it. A picture of the window:
//   N7V_SCREENSHOT_DIR=/tmp/shots build/tests/ui_tests --gtest_filter='*Jisaku*Screenshot*'
TEST_F(JisakuSettingWindow, ScreenshotShowsTheDemonstrationOptionOnceRevealed)
{
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    // The frame's rectangle in window coordinates, the place the option occupies once shown.
    const QRect place(w->framepcdemo->mapTo(w.data(), QPoint(0, 0)), w->framepcdemo->size());
    ASSERT_TRUE(w->rect().contains(place));
    // Counting dark text pixels shows the place is empty while the frame is hidden and filled once
    // it is shown.
    EXPECT_EQ(pixelswhere(w->grab().toImage(), place, darktext), 0) << "the place is not free while hidden";
    w->framepcdemo->show();
    EXPECT_GT(pixelswhere(w->grab().toImage(), place, darktext), 50) << "the option does not show";
    const QString folder = qEnvironmentVariable("N7V_SCREENSHOT_DIR");
    // The picture is saved only when N7V_SCREENSHOT_DIR is set.
    if (folder.isEmpty()) return;
    EXPECT_TRUE(frame->grab().save(folder + u"/frmjisakusetting.png"_s));
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

// Access keys, Enter and Esc reach the settings window alone while it lies over the
// title. An access key presses its button (which clicks when the press animation
// ends), so the test looks at which buttons went down.
TEST_F(JisakuSettingWindow, KeysReachOnlyTheWindowInFront)
{
    // The frame must be the active window, or the key clicks below would not be delivered.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QPointer<frmjisakusetting> w = open();
    ASSERT_TRUE(w);
    // Opening moves focus into the settings window, so key clicks are sent there.
    ASSERT_TRUE(QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()));
    const auto altkey = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); };
    altkey(Qt::Key_4);  // キー配列表示設定(&4) on the title
    altkey(Qt::Key_7);  // 自作ワード設定(&7) on the title
    // Neither title button went down, so the title's access keys stay inactive while the window is
    // open.
    EXPECT_FALSE(title->cmdkeygaido->isDown());
    EXPECT_FALSE(title->cmdjisakusetting->isDown());
    altkey(Qt::Key_W);  // 参照(&W)
    EXPECT_TRUE(w->cmddialogword->isDown());
    altkey(Qt::Key_M);  // 参照(&M)
    EXPECT_TRUE(w->cmddialogmusic->isDown());

    w->txtjisakulevel[0]->setText(u"エンター"_s);
    w->cmddesire->setFocus();
    // Return on the focused OK button saves the changed level name and closes the window.
    QTest::keyClick(w->cmddesire, Qt::Key_Return);
    settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(title->isEnabled());
    EXPECT_EQ(readjisakusetting().jisakulevel[0], u"エンター"_s);
}

}  // namespace
}  // namespace n7v
