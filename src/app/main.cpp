// Starts the game: Qt's own dialogs in Japanese, Japanese fonts for the Windows
// font names, the data tree of a fresh start under the current directory, then
// the main frame with the title window inside.
#include "core/common/modetable.h"
#include "core/game/datatree.h"
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"
#include "core/platform/clock.h"
#include "core/platform/memory.h"
#include "platform/displayimages.h"
#include "platform/qttranslations.h"
#include "platform/quitsignals.h"
#include "ui/common/fontsubstitutions.h"
#include "ui/common/windowcontext.h"
#include "ui/title/frmtitle.h"
#include "ui/title/gamewindowopener.h"
#include "ui/title/mdi.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <future>

int main(int argc, char** argv)
{
    n7v::cachelocaltimezone();
    n7v::keepfreememoryreturnable();
    // Set before any thread starts: the environment is not safe to change beside readers.
    n7v::sendimagesoverconnection();
    // Fontconfig reads its configuration and font cache on first use, which takes
    // longer than setting up the application; the title window's first text needs
    // it, so it loads on a thread of its own meanwhile.
    std::future<FcBool> fontconfig = std::async(std::launch::async, FcInit);
    // The data tree needs QtCore only: it is checked (and on a fresh start written)
    // on a thread of its own while the application connects to the display.
    std::future<n7v::DataTreeReport> tree = std::async(std::launch::async, n7v::createmissingdatatree);
    QApplication app(argc, argv);
    // Asked to end by the system, the program ends as from its windows: every event loop
    // returns, and a save or renumbering under way is finished below.
    n7v::quitonsignals(app, [] { QCoreApplication::exit(0); });
    n7v::installqttranslations(app);
    n7v::applyfontsubstitutions();
    fontconfig.wait();

    if (const n7v::DataTreeReport report = tree.get(); !report.ok())
        QMessageBox::warning(nullptr, QStringLiteral("N7V"), report.summary());
    // What a deletion or a save cut short by the last exit left is cleared away behind
    // the windows, once they are up: the title does not wait for it.
    QStringList modeFolders;
    for (const n7v::mode& row : n7v::modetable()) modeFolders.append(QDir(row.folder).absolutePath() + u'/');
    QTimer::singleShot(0, &app, [modeFolders] { n7v::RecordSweeper::instance().sweepleftovers(modeFolders); });

    // The context outlives the frame and so every window.
    n7v::WindowContext context;
    n7v::mdi frame(context);
    frame.settitlewindow(new n7v::frmtitle(context, n7v::opengamewindow, &frame));
    frame.show();
    const int exitCode = app.exec();
    // Removal goes on at the next start; the thread must not outlive the program's objects.
    n7v::RecordSweeper::instance().stop();
    // A save may still be renumbering its per-rank copies on a thread of its own.
    n7v::waitforrecordchanges();
    return exitCode;
}
