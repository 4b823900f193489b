#include "ui/records/openrecordchooser.h"

#include "ui/records/frmscore2.h"
#include "ui/records/frmscorechoose.h"

namespace n7v {

namespace {

void openranking(const ModeChoice& choice, frmscorechoose* chooser)
{
    auto* ranking = new frmscore2(choice, chooser);
    ranking->Show();
}

}  // namespace

frmscorechoose* openrecordchooser(QWidget* title)
{
    auto* chooser = new frmscorechoose(title);
    QObject::connect(chooser, &frmscorechoose::modeChosen, chooser,
        [chooser](const ModeChoice& choice) { openranking(choice, chooser); });
    chooser->Show();
    return chooser;
}

}  // namespace n7v
