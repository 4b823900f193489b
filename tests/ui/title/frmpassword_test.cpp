/*
 * Checks the password screen that the title's password button opens: which passwords its table
 * shows for the saved speeds, how entries are checked and stored in data/setting/password.ini, the
 * title mode buttons they unlock, the reset, failed saves, the tamper notice and the ways to close
 * it. openscreen clicks the title's button and finds the screen as a child of the frame.
 * closescreen closes it and flushes the deferred deletion, so the next openscreen builds a fresh
 * screen that works out its table again. Cells are lblpassword[1..passwordCount]; each shows its
 * password once its goals are met, and PASSLEVELk until then.
 */
#include "core/common/passwords.h"
#include "core/title/passwordreveal.h"
#include "platform/twips.h"
#include "shared/passwordgoals.h"
#include "shared/savedgames.h"
#include "titlefixture.h"
#include "ui/title/frmpassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;
using fixtures::savegames;
using fixtures::savespeed;

// The file after a reset. Line k holds entry k, so twelve empty CRLF lines mean no entries.
const QByteArray twelveEmptyLines = QByteArray("\r\n").repeated(12);

// The eleven mode buttons that passwords enable.
QList<QPushButton*> passwordbuttons(const frmtitle& t)
{
    // Looked up by object name through modebutton. cmdtango and cmdenglish are not in the list;
    // the reset test shows they stay unlocked.
    return {t.modebutton(u"cmdrandom"), t.modebutton(u"cmdalphabet"), t.modebutton(u"cmdnumber"),
        t.modebutton(u"cmdtenkey"), t.modebutton(u"cmdalphabetsuuji"), t.modebutton(u"cmdkigou"),
        t.modebutton(u"cmdalphabet2"), t.modebutton(u"cmdjisaku"), t.modebutton(u"cmdallkey"),
        t.modebutton(u"cmdallrandom"), t.modebutton(u"cmdplace")};
}

// Enabled as far as the button itself goes: the title is disabled while the screen is open.
bool unlocked(const QPushButton* button) { return button->isEnabledTo(button->parentWidget()); }

class PasswordScreen : public TitleWindowTest {
protected:
    void SetUp() override
    {
        TitleWindowTest::SetUp();
        opentitle();
        frame->show();
    }

    // Presses the title's button; the screen computes its table as it opens.
    frmpassword& openscreen()
    {
        // The title is disabled for as long as the screen is open.
        title->cmdpasssetting->click();
        screen = frame->findChild<frmpassword*>();
        EXPECT_TRUE(screen);
        return *screen;
    }

    void closescreen()
    {
        if (screen) screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList passwordcells() const
    {
        QStringList cells;
        // Cells are indexed from 1.
        for (int k = 1; k <= passwordCount; ++k) cells << screen->lblpassword[k]->text();
        return cells;
    }

    void enter(const QString& text)
    {
        screen->txtpassword->setText(text);
        screen->cmdok->click();
    }

    QPointer<frmpassword> screen;
};

TEST_F(PasswordScreen, WithoutGamesEveryCellShowsItsDesignTextAndTheEndingIsClosed)
{
    frmpassword& w = openscreen();
    QStringList design;
    for (int k = 1; k <= passwordCount; ++k) design << u"PASSLEVEL%1"_s.arg(k);
    EXPECT_EQ(passwordcells(), design);
    EXPECT_EQ(w.lblhatena->text(), u"？"_s);
    EXPECT_FALSE(w.cmdending->isEnabled());
    EXPECT_GE(w.lblfusei->y(), w.height()) << "the tamper notice stays out of view";
    EXPECT_EQ(w.windowTitle(), u"N7V v1.0β15.2　パスワード設定"_s);
    // 9915 × 7635 twips.
    EXPECT_EQ(w.size(), pxsize(9915, 7635));
    EXPECT_EQ(w.txtpassword->text(), QString());
}

class PasswordRowOnScreen : public PasswordScreen, public testing::WithParamInterface<fixtures::RowGoals> { };

// Each row's password appears with its folders exactly at their thresholds and stays
// hidden when any one of them is one kana per minute short.
TEST_P(PasswordRowOnScreen, AppearsAtItsThresholdsAndNotOneBelowAny)
{
    const fixtures::RowGoals& goals = GetParam();
    // atThreshold pairs each folder with the lowest speed that still meets the row's goal.
    for (const auto& [folder, speed] : goals.atThreshold) savespeed(folder, speed);
    EXPECT_EQ(openscreen().lblpassword[goals.row]->text(), password(goals.row));
    closescreen();
    for (const auto& [folder, speed] : goals.atThreshold) {
        // Only one folder drops one below its threshold while the others stay at theirs, and it is
        // restored afterwards, so each folder is shown to be needed on its own.
        savespeed(folder, speed - 1);
        EXPECT_EQ(openscreen().lblpassword[goals.row]->text(), u"PASSLEVEL%1"_s.arg(goals.row)) << folder.toStdString();
        closescreen();
        savespeed(folder, speed);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PasswordRowOnScreen, testing::ValuesIn(fixtures::passwordrowgoals()),
    [](const testing::TestParamInfo<fixtures::RowGoals>& info) { return fixtures::rowgoalsname(info.param); });

TEST_F(PasswordScreen, Row7OpensTheEndingAndRow11NamesTheDemonstration)
{
    // With these speeds cmdending is enabled and lblhatena shows the demonstration's name instead
    // of "？"; cell 12 keeps its design text.
    savespeed(u"data/tango/"_s, 450);
    savespeed(u"data/kanarandom/"_s, 300);
    savespeed(u"data/alphabet2/"_s, 120);
    frmpassword& w = openscreen();
    EXPECT_TRUE(w.cmdending->isEnabled());
    EXPECT_EQ(w.lblhatena->text(), u"ＰＣデモンストレーション"_s);
    EXPECT_EQ(w.lblpassword[12]->text(), u"PASSLEVEL12"_s);
}

TEST_F(PasswordScreen, ATamperedFolderCoversTheTableAndEntriesStillWork)
{
    savespeed(u"data/tango/"_s, 300);
    savespeed(u"data/english/"_s, 100);
    // This edited status record in the english folder is what brings lblfusei into view.
    writebytes("data/english/statusnumber.dat", "\"1234567\"\r\n\"1\"\r\n");
    frmpassword& w = openscreen();
    // At (240, 2000) twips, the notice is inside the window instead of below it.
    EXPECT_EQ(w.lblfusei->pos(), pxpoint(240, 2000));
    EXPECT_TRUE(w.lblfusei->isVisible());
    EXPECT_TRUE(w.lblfusei->geometry().contains(w.lblpassword[1]->geometry()));
    EXPECT_TRUE(w.lblfusei->geometry().contains(w.lblpassword[12]->geometry()));
    // Coming later among the children puts the notice in front of the cell labels.
    EXPECT_GT(w.children().indexOf(w.lblfusei), w.children().indexOf(w.lblpassword[12])) << "in front of the table";
    // The reset button stays uncovered.
    EXPECT_FALSE(w.lblfusei->geometry().intersects(w.cmdpassderite->geometry()));
    // Under the notice the cells keep their text, and entries are still accepted.
    EXPECT_EQ(w.lblpassword[8]->text(), password(8));
    enter(password(1));
    EXPECT_EQ(w.lblpassok->text(), u"項目出現"_s);
}

TEST_F(PasswordScreen, AnAcceptedEntryIsStoredAndEnablesItsTitleButtonAtOnceAndAfterARestart)
{
    // `unlocked` ignores the title's own disabled state, so this checks only the button.
    EXPECT_FALSE(unlocked(title->modebutton(u"cmdnumber")));
    openscreen();
    EXPECT_FALSE(title->isEnabled());
    enter(password(3));
    EXPECT_EQ(screen->lblpassok->text(), u"項目出現"_s);
    EXPECT_EQ(readpasswordini().passentry[3], password(3));
    const QByteArray file = readbytes("data/setting/password.ini");
    // Password 3 lands on the third line: two CRLF before it and ten after, twelve lines in all.
    EXPECT_TRUE(file.startsWith("\r\n\r\n") && file.endsWith(QByteArray("\r\n").repeated(10))) << file.toStdString();
    EXPECT_EQ(file.count("\r\n"), 12);
    EXPECT_TRUE(unlocked(title->modebutton(u"cmdnumber")));
    EXPECT_TRUE(unlocked(title->modebutton(u"cmdtenkey")));
    // Password 3 unlocks cmdnumber and cmdtenkey but not cmdrandom.
    EXPECT_FALSE(unlocked(title->modebutton(u"cmdrandom")));
    EXPECT_EQ(screen->txtpassword->text(), password(3)) << "the box keeps its text";
    closescreen();
    EXPECT_TRUE(title->isEnabled());

    // Destroying the frame and opening the title again makes it read password.ini afresh, as a
    // restart would.
    frame.reset();
    opentitle();
    EXPECT_TRUE(unlocked(title->modebutton(u"cmdnumber")));
    EXPECT_TRUE(unlocked(title->modebutton(u"cmdtenkey")));
}

struct RefusedEntry {
    const char* name;
    QString text;
};

class PasswordRefused : public PasswordScreen, public testing::WithParamInterface<RefusedEntry> { };

TEST_P(PasswordRefused, SaysSoAndWritesNothing)
{
    // Read first, so the comparison shows that a refused entry writes nothing, whether or not the
    // file exists.
    const QByteArray before = readbytes("data/setting/password.ini");
    openscreen();
    enter(GetParam().text);
    EXPECT_EQ(screen->lblpassok->text(), u"パスワードが違います"_s);
    EXPECT_EQ(readbytes("data/setting/password.ini"), before);
    for (QPushButton* button : passwordbuttons(*title)) EXPECT_FALSE(unlocked(button));
}

// None of these is accepted: the HalfWidthPassword2 text, a right password with a trailing space
// (no trimming), a cell's design text, and an empty box.
INSTANTIATE_TEST_SUITE_P(Entries, PasswordRefused,
    testing::Values(RefusedEntry{"HalfWidthPassword2", u"M3Rと遊ぼう"_s},
        RefusedEntry{"TrailingBlank", password(1) + u" "_s}, RefusedEntry{"DesignText", u"PASSLEVEL1"_s},
        RefusedEntry{"Empty", QString()}),
    [](const testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

TEST_F(PasswordScreen, ClickingACellFillsTheBox)
{
    savespeed(u"data/english/"_s, 220);
    frmpassword& w = openscreen();
    // A click copies the cell's text into the box, whatever it shows. After english reaches 220,
    // row 2 shows its password while row 5 still shows its design text.
    QTest::mouseClick(w.lblpassword[2], Qt::LeftButton);
    EXPECT_EQ(w.txtpassword->text(), password(2));
    QTest::mouseClick(w.lblpassword[5], Qt::LeftButton);
    EXPECT_EQ(w.txtpassword->text(), u"PASSLEVEL5"_s);
    // Design text copied in this way is refused.
    w.cmdok->click();
    EXPECT_EQ(w.lblpassok->text(), u"パスワードが違います"_s);
}

TEST_F(PasswordScreen, Password9ShowsTheHiddenAddressAndMayBeEnteredAgain)
{
    frmpassword& w = openscreen();
    enter(password(9));
    EXPECT_EQ(w.lblpassword[9]->text(), u"★k4472/q8pmikankoyaba.html★"_s);
    // Emptying the file makes password 9 new again. Clearing lblpassok first means the message
    // checked below comes from this entry.
    writebytes("data/setting/password.ini", twelveEmptyLines);
    w.lblpassok->clear();
    enter(password(9));
    EXPECT_EQ(w.lblpassok->text(), u"項目出現"_s);
    EXPECT_EQ(readpasswordini().passentry[9], password(9));
}

TEST_F(PasswordScreen, ResetEmptiesTheFileAndLocksTheTitleButtonsButLeavesTheScreen)
{
    savespeed(u"data/tango/"_s, 250);
    savespeed(u"data/random/"_s, 150);
    savespeed(u"data/alphabet2/"_s, 120);
    frmpassword& w = openscreen();
    // Enters passwords 1 to 11, each in turn.
    for (int k = 1; k <= 11; ++k) enter(password(k));
    for (QPushButton* button : passwordbuttons(*title)) EXPECT_TRUE(unlocked(button));
    const QStringList cells = passwordcells();

    // The reset writes twelve empty lines and locks the eleven buttons, but the screen keeps its
    // cells, message and ending button as they were.
    w.cmdpassderite->click();
    EXPECT_EQ(readbytes("data/setting/password.ini"), twelveEmptyLines);
    for (QPushButton* button : passwordbuttons(*title))
        EXPECT_FALSE(unlocked(button)) << button->objectName().toStdString();
    EXPECT_TRUE(unlocked(title->modebutton(u"cmdtango")));
    EXPECT_TRUE(unlocked(title->modebutton(u"cmdenglish")));
    EXPECT_EQ(passwordcells(), cells);
    EXPECT_EQ(w.lblpassword[9]->text(), hiddenpageaddress());
    EXPECT_EQ(w.lblpassok->text(), u"項目出現"_s);
    EXPECT_TRUE(w.cmdending->isEnabled());

    // An entry after the reset stores that entry alone, as the title shows it.
    enter(password(2));
    PasswordEntries expected;
    expected.passentry[2] = password(2);
    // After the reset only entry 2 is stored; every other entry keeps its default.
    EXPECT_EQ(readpasswordini().passentry, expected.passentry);
    EXPECT_TRUE(unlocked(title->modebutton(u"cmdalphabet")));
    EXPECT_FALSE(unlocked(title->modebutton(u"cmdrandom")));
}

TEST_F(PasswordScreen, AnEntryThatCannotBeSavedSaysSoAndUnlocksNothing)
{
    QFile::remove("data/setting/password.ini");
    ASSERT_TRUE(QDir().mkpath("data/setting/password.ini"));  // a folder where the file belongs
    frmpassword& w = openscreen();
    // Each failure says why in a box over the window, which the player closes.
    const auto failure = [&w] {
        // Empty text when no visible box named savefailure exists; accept closes it, and
        // processEvents lets the screen go on.
        auto* box = w.findChild<QMessageBox*>(u"savefailure"_s);
        const QString text = box && box->isVisible() ? box->text() : QString();
        if (box) box->accept();
        QCoreApplication::processEvents();
        return text;
    };
    enter(password(9));
    EXPECT_TRUE(failure().startsWith(u"パスワードを保存できませんでした。"_s));
    // A failed save leaves lblpassok empty instead of showing the wrong-password message.
    EXPECT_EQ(w.lblpassok->text(), QString()) << "a right entry is not called wrong";
    // Cell 9 keeps its design text because the entry was not stored.
    EXPECT_EQ(w.lblpassword[9]->text(), u"PASSLEVEL9"_s);
    enter(password(1));
    EXPECT_FALSE(failure().isEmpty());
    EXPECT_FALSE(unlocked(title->modebutton(u"cmdrandom")));
    // The reset's write fails the same way and reports it in the same box.
    w.cmdpassderite->click();
    EXPECT_TRUE(failure().startsWith(u"パスワードを保存できませんでした。"_s));
}

TEST_F(PasswordScreen, AMissingOrShortFileReadsAsNoEntries)
{
    // A file of a single line is read as having no entries, even though that line is password 1.
    writebytes("data/setting/password.ini", (password(1) + u"\r\n"_s).toUtf8());
    openscreen();
    EXPECT_EQ(passwordcells().first(), u"PASSLEVEL1"_s);
    closescreen();
    // With the file gone, an entry creates it holding entry 4 alone.
    QFile::remove("data/setting/password.ini");
    openscreen();
    enter(password(4));
    PasswordEntries expected;
    expected.passentry[4] = password(4);
    EXPECT_EQ(readpasswordini().passentry, expected.passentry);
}

class PasswordScreenClosing : public PasswordScreen, public testing::WithParamInterface<const char*> { };

TEST_P(PasswordScreenClosing, GivesTheTitleBackHoweverItCloses)
{
    openscreen();
    EXPECT_FALSE(title->isEnabled());
    // The screen opens at the title's position.
    EXPECT_EQ(screen->pos(), title->pos());
    const std::string how = GetParam();
    if (how == "Return") {
        screen->cmdreturn->click();
    } else if (how == "Escape") {
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen->window()));
        // Esc is sent to the text box, which has the focus.
        QTest::keyClick(screen->txtpassword, Qt::Key_Escape);
    } else {
        screen->close();
    }
    // Runs the deferred deletion so the QPointer shows whether the screen was freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(title->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, PasswordScreenClosing, testing::Values("Return", "Escape", "CloseBox"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace n7v
