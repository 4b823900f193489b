#pragma once
// The title window in a fresh play folder, scripted dialogs, and the two full-size
// settings windows its buttons open.
#include "../title/titlefixture.h"
#include "platform/scripteddialogs.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace n7v {

class SettingsWindowTest : public TitleWindowTest {
protected:
    void SetUp() override
    {
        TitleWindowTest::SetUp();
        openTitle();
        frame->show();
    }

    // Presses the title's button and returns the window it opened.
    template <typename Window> QPointer<Window> press(QPushButton* button)
    {
        settle();  // a window closed before is gone
        button->click();
        Window* found = title->parentWidget()->findChild<Window*>();
        return found && found->isVisible() ? found : nullptr;
    }

    // Lets a closed window be deleted, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ScriptedDialogs dialogs;
};

}  // namespace n7v
