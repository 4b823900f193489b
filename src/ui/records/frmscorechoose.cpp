/*
 * Builds the record chooser: a return button, then one button per mode-table entry set in one of
 * two columns, then a button to the all-modes summary. Each mode button carries its own
 * ModeChoice, which a click stores in choice and sends out through modechosen; the summary button
 * only emits allrequested. The constructor builds the controls, makes the return button Esc's,
 * then runs Form_Load to place the window and paint its background.
 */
#include "ui/records/frmscorechoose.h"

#include "core/common/modetable.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/windowframe.h"
#include "ui/records/bringtofront.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace n7v {

namespace {

// Twip positions of the two columns' left edges, and the size shared by every mode button.
constexpr double leftColumn = 2400;
constexpr double rightColumn = 4920;
constexpr double modeButtonWidth = 2535;
constexpr double modeButtonHeight = 375;

// The modes as the chooser lays them out, row by row, left before right (the tab order).
QList<const mode*> chooserorder()
{
    QList<const mode*> modes;
    for (const mode& m : modetable()) modes.append(&m);
    // Sorts by the pair (choosertop, chooserright), so within one top the left button (false)
    // comes before the right one (true); e.g. two buttons at the same top give left, then right,
    // and creation order becomes tab order.
    std::sort(modes.begin(), modes.end(), [](const mode* a, const mode* b) {
        return std::pair(a->choosertop, a->chooserright) < std::pair(b->choosertop, b->chooserright);
    });
    return modes;
}

}  // namespace

frmscorechoose::frmscorechoose(WindowContext& context, QWidget* title)
    : RecordWindow(context, frameof<frmscorechoose>(), title)
{
    buildcontrols();
    setescbutton(cmdreturn);
    Form_Load();
}

void frmscorechoose::buildcontrols()
{
    imghaikei = new QLabel(this);
    // Esc's button comes first in the tab order, so it holds the focus when the window opens.
    cmdreturn = makebutton(this, QStringLiteral(u"戻る(Esc)"), 8280, 6960, 1335, 375);
    connect(cmdreturn, &QPushButton::clicked, this, &frmscorechoose::cmdreturn_Click);
    for (const mode* m : chooserorder()) {
        // chooserright picks the column; the mode's own choosertop gives the row.
        QPushButton* button = makebutton(this, m->choosercaption, m->chooserright ? rightColumn : leftColumn,
            m->choosertop, modeButtonWidth, modeButtonHeight);
        button->setObjectName(m->chooserbutton);
        // The choice is worked out once here and captured by value, so each lambda keeps its own
        // mode rather than the loop variable.
        const ModeChoice chosen = scorechoice(*m);
        connect(button, &QPushButton::clicked, this, [this, chosen] { cmdmode_Click(chosen); });
        modebuttons_.append(button);
    }
    cmdall1rank = makebutton(
        this, QStringLiteral(u"全成績、実績一覧(&Z)"), leftColumn, 6360, modeButtonWidth, modeButtonHeight);
    connect(cmdall1rank, &QPushButton::clicked, this, &frmscorechoose::cmdall1rank_Click);
}

QList<QPushButton*> frmscorechoose::modebuttons() const { return modebuttons_; }

QPushButton* frmscorechoose::modebutton(QStringView name) const { return buttonnamed(modebuttons_, name); }

void frmscorechoose::Form_Load()
{
    // The frame is taken from the opener (the title window) before the background is painted over
    // it.
    applyframe(context(), *this, opener(), ownframe());
    applyhaikei(*this, *imghaikei);
    enablemodebuttons();
}

// Every mode button is shown: the chooser does not ask which modes are unlocked.
void frmscorechoose::enablemodebuttons()
{
    for (QPushButton* button : modebuttons_) button->setVisible(true);
}

// The return button gets the focus, matching its first place in the tab order.
void frmscorechoose::Show() { bringtofront(*this, cmdreturn); }

void frmscorechoose::cmdmode_Click(const ModeChoice& chosen)
{
    // Stored before the signal, so a receiver reading choice during modechosen already sees the
    // new mode.
    choice = chosen;
    emit modechosen(choice);
}

void frmscorechoose::cmdall1rank_Click() { emit allrequested(); }

void frmscorechoose::cmdreturn_Click()
{
    // Unloads before closing, as the deletion window's Cancel does.
    Form_Unload();
    close();
}

}  // namespace n7v
