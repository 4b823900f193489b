#pragma once
// The confirmation before a mode's records are deleted. It beeps as it opens and
// holds the focus on Cancel, so an Enter right away deletes nothing. OK resets the
// mode's record set to that of a mode without saved games on a thread of its own
// (the window keeps answering meanwhile and cannot be closed), then reports
// deleted() and closes; the per-rank copies go on being removed in the background.
// When a file cannot be written it says so and stays open, reporting nothing. The
// ranking window is locked while it is open.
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
    // True from OK until the records are reset (or the reset failed).
    bool deleting() const { return deleting_; }

    const QString folder;
    QLabel* Label1;
    QPushButton* cmddesire;
    QPushButton* cmdreturn;

signals:
    void deleted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void resetdone(const QString& error);

    bool deleting_ = false;
};

}  // namespace n7v
