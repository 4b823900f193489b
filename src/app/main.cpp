// Starts the game: Japanese fonts for the Windows font names, the data tree of
// a fresh start under the current directory, then the main frame with the
// title window inside.
#include "core/common/datatree.h"
#include "core/platform/clock.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/game/frmbase.h"
#include "ui/title/frmtitle.h"
#include "ui/title/gamewindowopener.h"
#include "ui/title/mdi.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    n7v::cacheLocalTimeZone();
    QApplication app(argc, argv);
    n7v::applyFontSubstitutions();

    const n7v::DataTreeReport tree = n7v::createMissingDataTree();
    if (!tree.ok()) QMessageBox::warning(nullptr, QStringLiteral("N7V"), tree.summary());

    n7v::setgamewindowopener([](const n7v::ModeChoice& chosen) {
        auto* game = new n7v::frmbase(chosen);
        game->show();
        return game;
    });
    n7v::mdi frame;
    frame.setTitleWindow(new n7v::frmtitle(&frame));
    frame.show();
    return app.exec();
}
