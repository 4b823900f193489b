/*
 * Drives the game window through opening, preparation, countdown, play, abort, result and close,
 * in every mode and with many kinds of settings and word files. Each test opens a mode folder
 * through the fixture, which supplies the title, frame, fake clock, music log and key helpers.
 * Tests press keys and call timer and click slots directly, so the order of steps is the order the
 * window sees them. Record files are written before a window opens and read back after play, to
 * check what is saved and when. Windows are closed or deleted between steps so that each open
 * builds a fresh one.
 */
#include "gamewindowfixture.h"

#include "core/common/codepage.h"
#include "core/common/modetable.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QThreadPool>

namespace n7v {
namespace {

int clearcountof(const QString& folder)
{
    // Only these folders clear at a count other than 200, the value used for every other mode.
    static const QHash<QString, int> counts = {
        {"data/kanaplace/", 300},
        {"data/place/", 300},
        {"data/kanatango/", 300},
        {"data/tango/", 300},
        {"data/english/", 400},
        {"data/kanajisaku/", 300},
        {"data/jisaku/", 300},
    };
    return counts.value(folder, 200);
}

class EveryMode : public GameWindowTest, public ::testing::WithParamInterface<mode> { };

TEST_P(EveryMode, OpensWithItsCaptionAndClearCount)
{
    const mode& chosen = GetParam();
    frmbase& w = open(chosen.folder);
    const QString space(QChar(0x3000));
    // The caption joins the title's caption, the mode's play caption and プレイゲーム, separated by
    // ideographic spaces (U+3000).
    EXPECT_EQ(w.windowTitle(), title->windowTitle() + space + chosen.playcaption + space + "プレイゲーム");
    EXPECT_EQ(frame->windowTitle(), w.windowTitle());
    EXPECT_EQ(w.lblclearmojisuu->text(), QString::number(clearcountof(chosen.folder)));
    EXPECT_EQ(w.gamestate().folder, chosen.folder);
    EXPECT_TRUE(w.cmdstart->isEnabled());
    EXPECT_FALSE(w.cmdbreak->isEnabled());
    EXPECT_EQ(w.lblkeikenkaisuu->text(), " 0回");
}

// Each case is named after the second path segment, so "data/alphabet/" becomes "alphabet".
INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::ValuesIn(modetable()),
    [](const ::testing::TestParamInfo<mode>& info) { return info.param.folder.section(u'/', 1, 1).toStdString(); });

// The records and the words come in from another thread: until then the window is
// there, but Start, Enter and the keys do nothing.
TEST_F(GameWindowTest, UntilItsModeIsPreparedTheWindowTakesNoStartAndNoKeys)
{
    // openunready returns before the records and words arrive, so every input below has to be
    // ignored.
    frmbase& w = openunready("data/alphabet/");
    EXPECT_FALSE(w.isready());
    EXPECT_FALSE(w.cmdstart->isEnabled());
    EXPECT_EQ(w.lblkeikenkaisuu->text(), "");
    // Enter, the Start slot and a typed key are each tried, and none may start a countdown or
    // create a game.
    press(Qt::Key_Return);
    w.cmdstart_Click();
    type(u'a');
    EXPECT_FALSE(w.timestart.isActive());
    EXPECT_EQ(w.typinggame(), nullptr);

    // Once preparation ends, the count label and the Start button come alive, and Enter works.
    waitforready();
    EXPECT_TRUE(w.cmdstart->isEnabled());
    EXPECT_EQ(w.lblkeikenkaisuu->text(), " 0回");
    press(Qt::Key_Return);
    EXPECT_TRUE(w.timestart.isActive());
}

TEST_F(GameWindowTest, AWindowClosedBeforeItsModeIsPreparedLeavesTheTitleAsItWas)
{
    // Deferred deletion removes the window before the background preparation has delivered its
    // result.
    openunready("data/tango/").cmdreturn_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    // Waiting for the pool and then processing events delivers the late result to a window that is
    // gone. The title must not be disabled or hidden by it.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();  // the preparation's result, for a window that is gone
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(title->timermessage.isActive());
}

TEST_F(GameWindowTest, EnterCountsDownFromTheSettingAndStartsTheGame)
{
    TimeSettings time;
    // A start interval of 5 makes the label count down 5, 4, 3, 2, 1. The game starts on the tick
    // after 1 is shown.
    time.starttimekankaku = 5;
    ASSERT_TRUE(writetimesetting(time));
    frmbase& w = open("data/alphabet/");
    press(Qt::Key_Return);
    EXPECT_TRUE(w.timestart.isActive());
    EXPECT_FALSE(w.lbltimestart->isHidden());
    EXPECT_EQ(w.lbltimestart->text(), "5");
    w.timestart_Timer();
    w.timestart_Timer();
    EXPECT_EQ(w.lbltimestart->text(), "3");
    press(Qt::Key_Return);  // Enter again restarts the countdown
    EXPECT_EQ(w.lbltimestart->text(), "5");
    press(Qt::Key_Escape);  // nothing to abort before the game starts
    EXPECT_EQ(w.gamestate().records.keiken.esckaisuu, 0);
    // Four ticks after the restart leave the label at 1, so play has not begun yet.
    for (int i = 0; i < 4; ++i) w.timestart_Timer();
    EXPECT_FALSE(w.typinggame()->inplay());
    w.timestart_Timer();
    EXPECT_TRUE(w.lbltimestart->isHidden());
    EXPECT_FALSE(w.timestart.isActive());
    EXPECT_TRUE(w.typinggame()->inplay());
    EXPECT_FALSE(w.cmdstart->isEnabled());
    EXPECT_TRUE(w.cmdbreak->isEnabled());
    EXPECT_FALSE(w.questionlines().scrollingtext(QuestionLine::Hiragana).value_or("").isEmpty());
}

TEST_F(GameWindowTest, EscDuringPlayAbortsAndCountsTheAbort)
{
    frmbase& w = open("data/alphabet/");
    startgame();
    for (int i = 0; i < 3; ++i) {
        // The fake clock advances 300 ms before each of the three correct keys, then 12000 ms
        // more: 12.9 s in all, recorded as 12 whole seconds.
        clock.advance(300);
        type(QChar(w.typinggame()->nextkey()));
    }
    clock.advance(12000);
    press(Qt::Key_Escape);
    const Keiken& keiken = w.gamestate().records.keiken;
    EXPECT_EQ(keiken.esckaisuu, 1);
    EXPECT_EQ(keiken.keikenhit, 3);
    EXPECT_EQ(keiken.keikensec, 12);
    EXPECT_EQ(keiken.keikenkaisuu, 0);
    EXPECT_EQ(w.lblesckaisuu->text(), " 1回");
    EXPECT_FALSE(w.typinggame()->inplay());
    EXPECT_TRUE(w.timestart.isActive());  // a new countdown starts at once
    EXPECT_TRUE(w.cmdstart->isEnabled());
    EXPECT_FALSE(w.cmdbreak->isEnabled());
    // The abort count is saved at once, on the third line of allkeiken.ini.
    QFile saved("data/alphabet/allkeiken.ini");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2].trimmed(), "1");
}

TEST_F(GameWindowTest, AWholeGameTypedWithKeysIsSavedAndShowsTheResult)
{
    usecustomwords("日本\r\nに/ほん\r\nねこ\r\n-\r\n\r\n", "12", 1);
    frmbase& w = open("data/jisaku/");
    startgame();
    // Starting play opens and plays the tune, and the end of the game stops it.
    EXPECT_EQ(musiclog, QStringList({"open tune.mp3", "play"}));
    type(u'x');  // a miss fills the cells of the character expected
    EXPECT_EQ(w.lblmiss->text(), "1");
    EXPECT_EQ(w.lblhitmiss->text(), "MISS");
    EXPECT_TRUE(w.questionlines().cell(QuestionLine::Hiragana, 0, 1)->isfilled());
    typewholegame();
    EXPECT_FALSE(w.typinggame()->inplay());
    EXPECT_EQ(musiclog.last(), "stop");
    EXPECT_EQ(w.gamestate().records.keiken.keikenkaisuu, 1);
    EXPECT_EQ(w.lblkeikenkaisuu->text(), " 1回");
    EXPECT_TRUE(QFile::exists("data/jisaku/temp.dat"));
    ASSERT_NE(w.resultwindow(), nullptr);
    EXPECT_TRUE(w.resultwindow()->isVisible());
    // The result screen lies over the game window, which takes no input meanwhile.
    EXPECT_FALSE(w.isEnabled());
    // isEnabledTo ignores the disabled window around the buttons, so this checks the buttons' own
    // state, left ready for the next game.
    EXPECT_TRUE(w.cmdstart->isEnabledTo(&w));
    EXPECT_FALSE(w.cmdbreak->isEnabledTo(&w));
    // A key after the end is not judged: the game is saved once.
    type(u'a');
    EXPECT_EQ(w.gamestate().records.keiken.keikenkaisuu, 1);
}

TEST_F(GameWindowTest, AfterTheResultTheFrameShowsTheGameCaptionAndTheGuideNoNextKey)
{
    usecustomwords("か\r\n-\r\n\r\n", "3");
    frmbase& w = open("data/jisaku/");
    const QString caption = frame->windowTitle();
    startgame();
    typewholegame();
    ASSERT_NE(w.resultwindow(), nullptr);
    EXPECT_TRUE(frame->windowTitle().endsWith(" スコア"));
    for (int code : KeyboardGuide::typingkeycodes()) EXPECT_FALSE(w.keyguide().isfilled(code)) << code;
    w.resultwindow()->close();
    EXPECT_EQ(frame->windowTitle(), caption);
    EXPECT_EQ(caption, w.windowTitle());
}

TEST_F(GameWindowTest, EditedRecordsShowTheNoticeAndHideTheButtons)
{
    // One whole game writes the record files that statusnumber.dat is then made to disagree with.
    frmbase* first = &open("data/alphabet/");
    startgame();
    typewholegame(100000);
    delete first;
    QFile status("data/alphabet/statusnumber.dat");
    ASSERT_TRUE(status.open(QIODevice::WriteOnly));
    // These status values do not match the records just saved, and the next start treats the
    // records as edited.
    status.write("\"123\"\r\n\"456\"\r\n");
    status.close();
    frmbase& w = open("data/alphabet/");
    startgame();
    EXPECT_TRUE(w.cmdstart->isHidden());
    EXPECT_TRUE(w.cmdbreak->isHidden());
    EXPECT_TRUE(w.cmdreturn->isHidden());
    EXPECT_EQ(w.txtfusei->pos(), QPoint(0, 0));
    EXPECT_TRUE(w.txtfusei->toPlainText().startsWith("不正な処理がされました。"));
}

struct WordFileRow {
    const char* name;
    QByteArray bytes;
};

TEST_F(GameWindowTest, CustomWordFilesInUtf8OrCodePage932Play)
{
    const QString words = QStringLiteral("日本\r\nに/ほん\r\nねこ\r\n-\r\n");
    // Each row writes the same words in a different form: UTF-8 with and without a byte order
    // mark, code page 932, and without the closing empty line.
    const WordFileRow rows[] = {
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF" + (words + "\r\n").toUtf8()},
        {"UTF-8 without byte order mark", (words + "\r\n").toUtf8()},
        {"code page 932", encodecp932(words + "\r\n")},
        {"without the closing empty line", words.toUtf8()},
    };
    for (const WordFileRow& row : rows) {
        usecustomwordbytes(row.bytes, "5");
        frmbase& w = open("data/jisaku/");
        ASSERT_TRUE(w.lblmessage->text().isEmpty()) << row.name << " " << w.lblmessage->text().toStdString();
        startgame();
        ASSERT_TRUE(w.typinggame() && w.typinggame()->inplay()) << row.name;
        // The kana stream drops the slash and joins the readings with a full-width underscore.
        EXPECT_TRUE(w.gamestate().text.kanastream.startsWith(QStringLiteral("にほん＿ねこ＿"))) << row.name;
        typewholegame();
        EXPECT_FALSE(w.typinggame()->inplay()) << row.name;
        // Deleting the window before the next row makes the next open read the new word file.
        delete &w;
    }
}

TEST_F(GameWindowTest, ACustomWordFileInNeitherEncodingNamesTheEncodingProblem)
{
    // Valid code-page-932 text is followed by bytes that, as the test name states, fit neither
    // encoding. The window must name the encoding as the problem and keep Start disabled.
    usecustomwordbytes(encodecp932(QStringLiteral("日本\r\n")) + "\x81\x20\r\n\r\n", "5");
    frmbase& w = open("data/jisaku/");
    EXPECT_TRUE(w.lblmessage->text().contains("文字コード")) << w.lblmessage->text().toStdString();
    EXPECT_FALSE(w.cmdstart->isEnabled());
}

TEST_F(GameWindowTest, KeyboardGuideFillFollowsTheNextKey)
{
    usecustomwords("か\r\n-\r\n\r\n", "10");
    frmbase& w = open("data/jisaku/");
    startgame();
    KeyboardGuide& guide = w.keyguide();
    // For か the guide first fills K, then moves the fill to A once k is typed.
    EXPECT_TRUE(guide.isfilled('K'));
    EXPECT_FALSE(guide.isfilled('A'));
    type(u'k');
    EXPECT_FALSE(guide.isfilled('K'));
    EXPECT_TRUE(guide.isfilled('A'));
    type(u'a');
    EXPECT_TRUE(guide.isfilled(95));  // the separator is typed with the space bar
}

TEST_F(GameWindowTest, SmallWindowModeGivesTheStripAndHidesTheTitle)
{
    MiniSettings mini;
    mini.miniari = 1;
    mini.minicaption = "mini";
    ASSERT_TRUE(writemini(mini));
    frmbase& w = open("data/alphabet/");
    EXPECT_EQ(w.size(), pxsize(10005, 1250));
    EXPECT_EQ(w.windowTitle(), "mini");
    // The title is hidden while the strip is open and shown again when it closes.
    EXPECT_FALSE(title->isVisible());
    w.close();
    EXPECT_TRUE(title->isVisible());
}

TEST_F(GameWindowTest, ReturnRestartsTheTickerAndCloses)
{
    frmbase& w = open("data/alphabet/");
    w.cmdreturn->click();
    // Return schedules the window's deletion, and sending the deferred deletes makes the guarded
    // pointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title->timermessage.isActive());
    EXPECT_TRUE(window.isNull());
}

TEST_F(GameWindowTest, CustomWordsThatCannotMakeAGameKeepStartDisabled)
{
    // A non-numeric count, "abc", cannot make a game: a message appears and Enter starts no
    // countdown.
    usecustomwords("日本\r\nに/ほん\r\n\r\n", "abc");
    frmbase& w = open("data/jisaku/");
    EXPECT_FALSE(w.cmdstart->isEnabled());
    EXPECT_FALSE(w.lblmessage->text().isEmpty());
    press(Qt::Key_Return);
    EXPECT_FALSE(w.timestart.isActive());
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

TEST_F(GameWindowTest, DamagedRecordsKeepTheirMessageAndButtonsAndSaveNothing)
{
    // The totals count two games while the ranking files hold none.
    QFile keiken("data/alphabet/allkeiken.ini");
    ASSERT_TRUE(keiken.open(QIODevice::WriteOnly));
    // The first line claims two games, which the empty ranking files cannot back, so the records
    // count as damaged.
    keiken.write("2\r\n150\r\n0\r\n60\r\n0\r\n");
    keiken.close();
    const QDir folder("data/alphabet/");
    // Each snapshot pairs every file name with its bytes, so comparing two snapshots catches any
    // write, rename or new file in the folder.
    const auto contents = [&folder] {
        QStringList all;
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
            QFile f(file.filePath());
            all << file.fileName() + (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString());
        }
        return all;
    };
    const QStringList before = contents();
    frmbase& w = open("data/alphabet/");
    const QString message = w.lblmessage->text();
    // The message names allsegettime.dat, and it must survive both a start and a whole game
    // unchanged.
    EXPECT_TRUE(message.contains("allsegettime.dat"));
    startgame();
    EXPECT_EQ(w.lblmessage->text(), message);
    EXPECT_NE(w.txtfusei->pos(), QPoint(0, 0));
    for (QPushButton* button : {w.cmdstart, w.cmdbreak, w.cmdreturn}) EXPECT_FALSE(button->isHidden());
    press(Qt::Key_Escape);  // an abort saves nothing either
    EXPECT_TRUE(w.timestart.isActive());
    startgame();
    typewholegame();
    // No result window opens for a game whose records cannot be saved, and the buttons stay
    // usable.
    EXPECT_EQ(w.resultwindow(), nullptr);
    EXPECT_EQ(w.lblmessage->text(), message);
    EXPECT_NE(w.txtfusei->pos(), QPoint(0, 0));
    EXPECT_TRUE(w.cmdstart->isVisible() && w.cmdstart->isEnabled());
    EXPECT_TRUE(w.cmdreturn->isVisible());
    EXPECT_EQ(contents(), before);
}

TEST_F(GameWindowTest, APictureThatCannotBeLoadedIsLeftOut)
{
    HaikeiSettings haikei;
    haikei.haikeiimagenasi = 0;
    haikei.haikeiimage = "missing.png";
    haikei.backcolor = 255;
    ASSERT_TRUE(writehaikei(haikei));
    frmbase& w = open("data/alphabet/");
    EXPECT_TRUE(w.imghaikei->isHidden());
    // The missing picture is hidden, and the colour 255 still sets a red background.
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

TEST_F(GameWindowTest, KanaInputTypesByTheKeyNotItsPrintedCharacter)
{
    RomakanaSettings romakana;
    romakana.nyuuryoku = "kana";
    ASSERT_TRUE(writeromakana(romakana));
    usecustomwords("かさ\r\n-\r\n\r\n", "10");
    frmbase& w = open("data/kanajisaku/");
    startgame();
    EXPECT_EQ(QChar(w.typinggame()->nextkey()), QChar(u'ｶ'));
    // The key that prints "t" on the player's keyboard types ｶ in kana input.
    QKeyEvent t(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "t");
    QApplication::sendEvent(&w, &t);
    EXPECT_EQ(w.lblhitmiss->text(), "HIT");
    EXPECT_EQ(QChar(w.typinggame()->nextkey()), QChar(u'ｻ'));
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

// A settings line of megabytes (a damaged or hostile file) is refused as too long:
// the custom-word mode opens on its default word file at once, with no message
// carrying the line.
TEST_F(GameWindowTest, AHugeWordFileLineInTheSettingsOpensTheModeOnItsDefaultFile)
{
    JisakuSettings jisaku;
    // A single five-million-character line is written to the custom-word setting.
    jisaku.jisakuword = QString(5'000'000, u'x');
    ASSERT_TRUE(writejisakusetting(jisaku));
    frmbase& w = open("data/jisaku/");
    // The message stays under settingsTextLimit, so the oversized line is never echoed into the
    // message. Start stays enabled because the default word file was used.
    EXPECT_LT(w.lblmessage->text().size(), settingsTextLimit) << w.lblmessage->text().left(80).toStdString();
    EXPECT_TRUE(w.cmdstart->isEnabled());
}

}  // namespace
}  // namespace n7v
