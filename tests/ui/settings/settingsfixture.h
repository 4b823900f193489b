#pragma once
// The title window in its frame over a fresh data tree, with scripted dialogs, for
// the tests of the settings windows the title's buttons open.
#include "platform/scripteddialogs.h"
#include "ui/title/titlefixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>

namespace n7v {

// The open window of that kind, inside the frame or on its own, or nullptr.
template <typename Window> Window* shownwindow()
{
    QList<Window*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* w = qobject_cast<Window*>(top)) found << w;
        found << top->findChildren<Window*>();
    }
    for (Window* w : found)
        if (w->isVisible()) return w;
    return nullptr;
}

class SettingsWindowTest : public TitleWindowTest {
protected:
    void SetUp() override
    {
        TitleWindowTest::SetUp();
        opentitle();
        frame->show();
    }

    // Presses the title's button and returns the window it opened (nullptr if none).
    template <typename Window> QPointer<Window> press(QPushButton* button)
    {
        button->click();
        return shownwindow<Window>();
    }

    // Opens a window by its title button, lets `edit` change it and presses OK, which
    // saves and closes it.
    template <typename Window, typename Edit> void okafter(QPushButton* button, Edit edit)
    {
        QPointer<Window> w = press<Window>(button);
        ASSERT_TRUE(w);
        edit(*w);
        w->cmddesire->click();
        settle();
        EXPECT_TRUE(w.isNull()) << "OK closes the window";
    }

    // Cancel, Esc and the close box each close the window after `edit` changed it
    // (Esc pressed on the control `edit` returns), leave `file` as it was and free
    // the title.
    template <typename Window, typename Edit>
    void expectclosingwithoutokchangesnothing(QPushButton* button, const QString& file, Edit edit)
    {
        const QByteArray before = readbytes(file);
        for (const std::string how : {"cancel", "escape", "close"}) {
            QPointer<Window> w = press<Window>(button);
            ASSERT_TRUE(w) << how;
            QWidget* focus = edit(*w);
            if (how == "cancel") {
                w->cmdreturn->click();
            } else if (how == "escape") {
                frame->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key_Escape);
            } else {
                w->close();
            }
            settle();
            EXPECT_TRUE(w.isNull()) << how;
            EXPECT_TRUE(title->isEnabled()) << how;
            EXPECT_EQ(readbytes(file), before) << how;
        }
    }

    // With a folder standing where `file` is, OK cannot save: the window stays open
    // with its message and the title stays locked.
    template <typename Window> void expectokthatcannotsavekeepsthewindow(QPushButton* button, const QString& file)
    {
        QPointer<Window> w = press<Window>(button);
        ASSERT_TRUE(w);
        ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".kept")));
        ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocked")));
        w->cmddesire->click();
        settle();
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->lblwriteerror->isVisible());
        EXPECT_FALSE(title->isEnabled());
    }

    ScriptedDialogs dialogs;
};

}  // namespace n7v
