// The title window's settings buttons and the windows they open. Each settings file
// of the catalogue (core/common/settingsfiles.h) names the title button of the window
// that edits it in ui/title/settingsbuttons.h; the button's handler here opens it.
#include "core/common/settingsfiles.h"
#include "ui/common/controls.h"
#include "ui/records/openrecordchooser.h"
#include "ui/settings/frmhaikei.h"
#include "ui/settings/frmjisakusetting.h"
#include "ui/settings/frmkeygaido.h"
#include "ui/settings/frmkeysetting.h"
#include "ui/settings/frmwindowsitisetting.h"
#include "ui/title/frmabout.h"
#include "ui/title/frmmini.h"
#include "ui/title/frmnyuuryokusetting.h"
#include "ui/title/frmpassword.h"
#include "ui/title/frmtimesetting.h"
#include "ui/title/frmtitle.h"
#include "ui/title/settingsbuttons.h"

#include <QPushButton>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

namespace n7v {

namespace {

// The buttons that open windows of no settings file.
constexpr TitleButton otherButtons[] = {
    {&frmtitle::cmdscorechoose, "cmdscorechoose", u"成績表示選択(&6)", 5760, 5880, &frmtitle::cmdscorechoose_Click},
    {&frmtitle::cmdabout, "cmdabout", u"about", 7560, 6240, &frmtitle::cmdabout_Click},
};

// Every settings button, in the tab order: column by column, top to bottom.
QList<TitleButton> settingsbuttons()
{
    // The list starts with the two buttons that edit no settings file: the score chooser and
    // about.
    QList<TitleButton> buttons(std::begin(otherButtons), std::end(otherButtons));
    // editorbutton is resolved at compile time for each file's settings type, so a catalogue file
    // with no branch there stops the build; a file whose type gives nullopt, such as
    // AnimeSettings, adds no button.
    foreachsettingsfile([&buttons](const auto& file) {
        using Settings = typename std::decay_t<decltype(file)>::settings;
        constexpr std::optional<TitleButton> button = editorbutton<Settings>();
        if (button) buttons.append(*button);
    });
    // Sorting by (left, top) groups buttons by column, then by row: the 5760 column runs 4080,
    // 4440, 4800, 5160, 5520, 5760 (score chooser), 6240, and the 7560 column follows with 4080,
    // 4440, 4800, 6240 (about). Qt's default tab order follows creation order, and
    // buildsettingsbuttons creates the buttons in this order.
    std::sort(buttons.begin(), buttons.end(),
        [](const TitleButton& a, const TitleButton& b) { return std::pair(a.left, a.top) < std::pair(b.left, b.top); });
    return buttons;
}

}  // namespace

void frmtitle::buildsettingsbuttons()
{
    for (const TitleButton& b : settingsbuttons()) {
        QPushButton* button = makebutton(this, QString::fromUtf16(b.caption), b.left, b.top);
        button->setObjectName(QString::fromLatin1(b.name));
        // The pointer-to-member stores the button in the title field the entry names, so code that
        // reaches that field (the tests click through it) gets this button.
        this->*b.member = button;
        // Each handler is a frmtitle member function, so the connection runs it on this title.
        connect(button, &QPushButton::clicked, this, b.handler);
    }
}

// Every click makes a new window; nothing here stops a second one from opening while another is
// still shown.
void frmtitle::cmdnyuuryokusetting_Click()
{
    auto* window = new frmnyuuryokusetting(context_, this);
    // This relays the window's save to frmtitle::inputmethodsaved, so the title learns of it
    // without keeping the window.
    connect(window, &frmnyuuryokusetting::inputmethodsaved, this, &frmtitle::inputmethodsaved);
    window->show();
}

void frmtitle::cmdtimesetting_Click() { (new frmtimesetting(context_, this))->show(); }

void frmtitle::cmdmini_Click()
{
    auto* window = new frmmini(context_, this);
    // The same relay for the space-saving window: its minisaved reaches the title's minisaved.
    connect(window, &frmmini::minisaved, this, &frmtitle::minisaved);
    window->show();
}

void frmtitle::cmdabout_Click() { (new frmabout(context_, this))->show(); }
void frmtitle::cmdkeysetting_Click() { (new frmkeysetting(context_, this))->show(); }
void frmtitle::cmdwindowitisetting_Click() { (new frmwindowsitisetting(context_, this))->show(); }
void frmtitle::cmdhaikeisetting_Click() { (new frmhaikei(context_, this))->show(); }
void frmtitle::cmdkeygaido_Click() { (new frmkeygaido(context_, this))->show(); }
void frmtitle::cmdjisakusetting_Click() { (new frmjisakusetting(context_, this))->show(); }

void frmtitle::cmdpasssetting_Click()
{
    // Unlike the other windows, the password window gets the title by reference rather than as a
    // pointer.
    auto* window = new frmpassword(context_, *this);
    // An accepted password goes to applypassword and a reset to lockpasswordbuttons, so the
    // title's button state follows what was done in this window.
    connect(window, &frmpassword::passwordaccepted, this, &frmtitle::applypassword);
    connect(window, &frmpassword::passwordsreset, this, &frmtitle::lockpasswordbuttons);
    window->show();
}

// The score chooser is opened through openrecordchooser, not by a window made here.
void frmtitle::cmdscorechoose_Click() { openrecordchooser(context_, this); }

}  // namespace n7v
