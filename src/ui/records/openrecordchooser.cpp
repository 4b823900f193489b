#include "ui/records/openrecordchooser.h"

#include "ui/common/recordsaving.h"
#include "ui/records/bringtofront.h"
#include "ui/records/frmall1rank.h"
#include "ui/records/frmrankother.h"
#include "ui/records/frmrireki.h"
#include "ui/records/frmscore2.h"
#include "ui/records/frmscorechoose.h"

#include <QPushButton>

namespace n7v {

namespace {

// A score window just built, in front with the focus on its return button.
template <typename Window> void showwindow(Window* window) { bringtofront(*window, window->cmdreturn); }

// The per-item rankings and the history lie over the ranking window, which stays
// as it is beneath them.
void openranking(const ModeChoice& choice, frmscorechoose* chooser)
{
    finishinterruptedsave(choice.lblfolder, *chooser);
    auto* ranking = new frmscore2(chooser->context(), choice, chooser);
    QObject::connect(ranking, &frmscore2::rankotherrequested, ranking,
        [ranking](const ModeChoice& mode) { showwindow(new frmrankother(ranking->context(), mode, ranking)); });
    QObject::connect(ranking, &frmscore2::rirekirequested, ranking,
        [ranking](const ModeChoice& mode) { showwindow(new frmrireki(ranking->context(), mode, ranking)); });
    ranking->Show();
}

}  // namespace

frmscorechoose* openrecordchooser(WindowContext& context, QWidget* title)
{
    auto* chooser = new frmscorechoose(context, title);
    QObject::connect(chooser, &frmscorechoose::modechosen, chooser,
        [chooser](const ModeChoice& choice) { openranking(choice, chooser); });
    QObject::connect(chooser, &frmscorechoose::allrequested, chooser,
        [chooser] { showwindow(new frmall1rank(chooser->context(), chooser)); });
    chooser->Show();
    return chooser;
}

}  // namespace n7v
