#pragma once
// The title window in its frame over a fresh data tree, with scripted dialogs, for
// the tests of the settings windows the title's buttons open.
#include "platform/scripteddialogs.h"
#include "ui/title/titlefixture.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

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
        openTitle();
        frame->show();
    }

    // Presses the title's button and returns the window it opened (nullptr if none).
    template <typename Window> QPointer<Window> press(QPushButton* button)
    {
        button->click();
        return shownwindow<Window>();
    }

    ScriptedDialogs dialogs;
};

}  // namespace n7v
