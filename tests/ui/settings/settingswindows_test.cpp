// What the three display settings windows share: the title button opens them and
// they lock the title window; OK rewrites their file, every other way out leaves it
// alone; a file that cannot be read or written is reported in the window.
#include "settingsfixture.h"
#include "shared/hugefiles.h"
#include "ui/common/accesskeyclicks.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace n7v {
namespace {

// One case of the suite: the title button that opens the window, the file it saves, the caption
// after the title's name, and accessors for the window's OK and cancel buttons through
// FramedWindow, since the classes name those buttons differently.
struct WindowCase {
    std::string name;
    // A pointer to a frmtitle member, applied to the fixture's title as title->*button.
    QPushButton* frmtitle::*button;
    QString file;
    QString caption;
    std::function<FramedWindow*()> find;
    std::function<QPushButton*(FramedWindow&)> ok;
    std::function<QPushButton*(FramedWindow&)> cancel;
    // The title's own access key for this window, pressed while it is open to check that no second
    // window opens.
    Qt::Key titleAccessKey;
    int count;  // open windows of the kind
};

// googletest prints a parameter with PrintTo, so failure messages show only the case name.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// The lambdas capture the member pointers and cast the FramedWindow back to W. The cast is static,
// so ok and cancel must get a window of kind W, which is what find returns.
template <typename W>
WindowCase windowcase(const char* name, QPushButton* frmtitle::*button, const QString& file, const QString& caption,
    QPushButton* W::*ok, QPushButton* W::*cancel, Qt::Key titleAccessKey)
{
    // find gives nullptr when no W is visible; the tests catch that with ASSERT_TRUE.
    return WindowCase{name, button, file, caption, [] { return static_cast<FramedWindow*>(shownwindow<W>()); },
        [ok](FramedWindow& w) { return static_cast<W&>(w).*ok; },
        [cancel](FramedWindow& w) { return static_cast<W&>(w).*cancel; }, titleAccessKey, 0};
}

// Counts visible W nested under any top-level widget. Unlike shownwindow, it does not test the
// top-level widgets themselves.
template <typename W> int opencount()
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (W* w : top->findChildren<W*>()) count += w->isVisible() ? 1 : 0;
    return count;
}

// Keysetting names its buttons cmddesire and cmdreturn, the other two cmdderire and cmdbreak; the
// member pointers hide the difference.
const WindowCase windowCases[] = {
    windowcase("Keysetting", &frmtitle::cmdkeysetting, settingsPath::keyview, QStringLiteral("初期ローマ字表示設定"),
        &frmkeysetting::cmddesire, &frmkeysetting::cmdreturn, Qt::Key_2),
    windowcase("Windowsiti", &frmtitle::cmdwindowitisetting, settingsPath::windowsiti, QStringLiteral("各文字表示設定"),
        &frmwindowsitisetting::cmdderire, &frmwindowsitisetting::cmdbreak, Qt::Key_3),
    windowcase("Haikei", &frmtitle::cmdhaikeisetting, settingsPath::haikei, QStringLiteral("プレイ背景設定"),
        &frmhaikei::cmdderire, &frmhaikei::cmdbreak, Qt::Key_V),
};

class DisplaySettingsWindow : public SettingsWindowTest, public testing::WithParamInterface<WindowCase> {
protected:
    // Clicks the case's title button and returns the window that became visible, or nullptr.
    FramedWindow* open()
    {
        (title->*GetParam().button)->click();
        return GetParam().find();
    }
};

TEST_P(DisplaySettingsWindow, OpensFromItsTitleButtonOverTheTitleLockedAndOkRewritesTheSameBytes)
{
    // Read before opening, so the comparison after OK shows that OK wrote back the bytes the
    // window loaded.
    const QByteArray before = readbytes(GetParam().file);
    QPointer<FramedWindow> window = open();
    ASSERT_TRUE(window);
    EXPECT_FALSE(title->isEnabled());
    // The title's window title, an ideographic space (U+3000), then the case's caption.
    EXPECT_EQ(window->windowTitle(), title->windowTitle() + QChar(0x3000) + GetParam().caption);
    // The window's top-left corner maps to the same screen point as the title's.
    EXPECT_EQ(window->mapToGlobal(QPoint(0, 0)), title->mapToGlobal(QPoint(0, 0)));
    // hasFocus is only meaningful once the window's top-level window is active.
    window->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
    EXPECT_TRUE(GetParam().ok(*window)->hasFocus());
    EXPECT_TRUE(window->lblwriteerror->isHidden());
    // Attached before OK, so the spies catch the signals emitted during the click.
    QSignalSpy saved(window.data(), &FramedWindow::saved);
    QSignalSpy closed(window.data(), &FramedWindow::closed);

    // Saving, freeing the title and both signals happen within the click; only the deletion is
    // deferred.
    GetParam().ok(*window)->click();
    EXPECT_EQ(readbytes(GetParam().file), before);
    EXPECT_TRUE(title->isEnabled());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    // The deletion goes through the event loop; qWaitFor spins it for up to a second until the
    // QPointer clears.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); }, 1000)) << "the window was not deleted";
}

TEST_P(DisplaySettingsWindow, CancelEscAndTheCloseBoxLeaveTheFileAndFreeTheTitle)
{
    // A file the window would write differently: any write would show.
    writebytes(GetParam().file, "\r\n");
    // Each way out gets a freshly opened window, because each one closes the window before it.
    for (const char* way : {"Cancel", "Escape", "CloseBox"}) {
        QPointer<FramedWindow> window = open();
        ASSERT_TRUE(window) << way;
        QSignalSpy saved(window.data(), &FramedWindow::saved);
        QSignalSpy closed(window.data(), &FramedWindow::closed);
        if (std::string(way) == "Cancel") {
            GetParam().cancel(*window)->click();
        } else if (std::string(way) == "Escape") {
            window->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
            // Esc goes to OK as the focused control, so Esc cancels even with OK focused.
            GetParam().ok(*window)->setFocus();
            QTest::keyClick(GetParam().ok(*window), Qt::Key_Escape);
        } else {
            window->close();
        }
        EXPECT_EQ(readbytes(GetParam().file), "\r\n") << way;
        EXPECT_TRUE(title->isEnabled()) << way;
        EXPECT_EQ(saved.count(), 0) << way;
        EXPECT_EQ(closed.count(), 1) << way;
        // Accepts a window that is already deleted or one that is only hidden while its deletion
        // waits.
        EXPECT_TRUE(!window || !window->isVisible()) << way;
        // Runs pending deletions so each pass starts with no leftover window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(DisplaySettingsWindow, KeysReachOnlyTheWindowInFrontAndEnterPressesTheFocusedButton)
{
    // Two bytes unlike anything the window writes, so the checks below tell whether OK ran.
    writebytes(GetParam().file, "\r\n");
    // With the frame active, QApplication::focusWidget is a widget inside it, and the key clicks
    // go there.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QPointer<FramedWindow> window = open();
    ASSERT_TRUE(window);
    const auto count
        = [] { return opencount<frmkeysetting>() + opencount<frmwindowsitisetting>() + opencount<frmhaikei>(); };
    // The title's own access key for this window opens no second one (a button
    // pressed by its access key clicks a moment later).
    QTest::keyClick(QApplication::focusWidget(), GetParam().titleAccessKey, Qt::AltModifier);
    EXPECT_TRUE(accesskeyclicksdone());
    // Exactly one window across all three kinds is open after the access key's delayed click.
    EXPECT_EQ(count(), 1);
    // Enter on the focused cancel button presses it, not OK.
    GetParam().cancel(*window)->setFocus();
    // Return on the focused cancel closes the window at once, so the count drops to zero without
    // waiting.
    QTest::keyClick(GetParam().cancel(*window), Qt::Key_Return);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(readbytes(GetParam().file), "\r\n");
    EXPECT_TRUE(title->isEnabled());

    // The window's own access key: 決定(&O); the button shows its press for a moment first.
    window = open();
    ASSERT_TRUE(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // Up to two seconds, because the access key's click is animated before it fires.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() == 0; }, 2000));
    // The file changed, so OK saved.
    EXPECT_NE(readbytes(GetParam().file), "\r\n");
}

TEST_P(DisplaySettingsWindow, AMissingOrDamagedFileOpensWithDefaultsAndSaysSo)
{
    // Two inputs: no file at all, since an empty array is never written after the removal, and
    // four bytes of damaged content.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\xff\xfe,\"", 4)}) {
        QFile::remove(GetParam().file);
        if (!bytes.isEmpty()) writebytes(GetParam().file, bytes);
        QPointer<FramedWindow> window = open();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->lblwriteerror->isVisible());
        // The message must contain the file's path; the full text is printed when it does not.
        EXPECT_TRUE(window->lblwriteerror->text().contains(GetParam().file))
            << window->lblwriteerror->text().toStdString();
        // Closing and flushing the deletion means the next input opens a new window that reads the
        // file again.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A gigabyte of zero bytes is damage too, refused before it is read.
    fixtures::makehuge(GetParam().file, qint64(1) << 30);
    QPointer<FramedWindow> window = open();
    ASSERT_TRUE(window);
    // For the oversized file, the message begins with the path followed by its damage wording.
    EXPECT_TRUE(window->lblwriteerror->text().startsWith(GetParam().file + QStringLiteral("が壊れているため")))
        << window->lblwriteerror->text().toStdString();
}

TEST_P(DisplaySettingsWindow, OkThatCannotSaveKeepsTheWindowOpenWithAMessage)
{
    QPointer<FramedWindow> window = open();
    ASSERT_TRUE(window);
    QSignalSpy saved(window.data(), &FramedWindow::saved);
    // Removing the whole settings folder leaves nowhere to write, so OK's save fails.
    ASSERT_TRUE(QDir(settingsPath::folder).removeRecursively());
    GetParam().ok(*window)->click();
    // A failed OK leaves the window visible and the title locked, and emits no saved signal.
    EXPECT_TRUE(window && window->isVisible());
    EXPECT_TRUE(window->lblwriteerror->isVisible());
    EXPECT_FALSE(title->isEnabled());
    EXPECT_EQ(saved.count(), 0);
    // Cancel still works after the failed save and frees the title.
    GetParam().cancel(*window)->click();
    EXPECT_TRUE(title->isEnabled());
}

// The fourth argument names each instance after its case, for example
// Windows/DisplaySettingsWindow.X/Keysetting.
INSTANTIATE_TEST_SUITE_P(Windows, DisplaySettingsWindow, testing::ValuesIn(windowCases),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace n7v
