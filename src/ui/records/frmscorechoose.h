#pragma once
// The record chooser: one button per mode (all twenty, whatever passwords were
// entered), a button to the all-modes summary and a return button. A mode button
// hands its mode (folder, folder number and the mode's caption of the score
// windows) to the ranking window through modechosen(); the chooser stays open under
// it. The title window stays disabled while the chooser is open.
//
//   auto* chooser = new frmscorechoose(context, title);
//   connect(chooser, &frmscorechoose::modechosen, ...);   // open the ranking window
//   chooser->Show();
#include "core/game/modechoice.h"
#include "ui/records/recordwindow.h"

#include <QList>

class QLabel;
class QPushButton;

namespace n7v {

class frmscorechoose : public RecordWindow {
    Q_OBJECT
public:
    // `title` is the window it locks and takes its place from.
    frmscorechoose(WindowContext& context, QWidget* title);

    void Show();

    void Form_Load();
    void enablemodebuttons();
    void cmdmode_Click(const ModeChoice& chosen);
    void cmdall1rank_Click();
    void cmdreturn_Click();

    // The last mode chosen (the chooser's hidden labels).
    ModeChoice choice;

    QLabel* imghaikei;
    QPushButton* cmdall1rank;
    QPushButton* cmdreturn;

    // The mode buttons in the order of the layout, built from the mode table.
    QList<QPushButton*> modebuttons() const;
    // The mode button of that name ("cmdkanatango"); nullptr when no mode has it.
    QPushButton* modebutton(QStringView name) const;

signals:
    void modechosen(const n7v::ModeChoice& choice);
    void allrequested();

private:
    void buildcontrols();

    QList<QPushButton*> modebuttons_;
};

}  // namespace n7v
