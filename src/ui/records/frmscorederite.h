#pragma once
// The confirmation before a mode's records are deleted. It beeps as it opens and
// holds the focus on Cancel, so an Enter right away deletes nothing. OK resets the
// mode's record set to that of a mode without saved games, removes every per-rank
// copy, reports deleted() and closes; when a file cannot be written or removed it
// says so and stays open, reporting nothing. The ranking window is locked while it
// is open.
#include "core/game/modechoice.h"
#include "ui/common/smallwindow.h"

class QLabel;
class QPushButton;

namespace n7v {

class frmscorederite : public SmallWindow {
    Q_OBJECT
public:
    frmscorederite(WindowContext& context, const ModeChoice& choice, QWidget* ranking);

    void Show();
    void cmddesire_Click();
    void cmdreturn_Click();

    const QString folder;
    QLabel* Label1;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

signals:
    void deleted();
};

}  // namespace n7v
