// Starts the game: Qt's own dialogs in Japanese, Japanese fonts for the Windows
// font names, then the main frame with the title window inside, which goes on
// screen with its intro alone; behind the intro, the data tree of a fresh start
// is put in place under the current directory and the title loads the rest.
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

#include <future>

namespace {

// The title loads what lies under its intro once the data tree is there: the tree
// is checked first, as the title reads its settings from it, on a thread of its own
// so that the intro plays on while a fresh start writes it, flush after flush.
std::future<void> loadundertheintro(n7v::frmtitle& title)
{
    return std::async(std::launch::async, [&title] {
        const n7v::DataTreeReport report = n7v::createmissingdatatree();
        QMetaObject::invokeMethod(&title, [&title, report] {
            if (!report.ok()) QMessageBox::warning(nullptr, QStringLiteral("N7V"), report.summary());
            title.Form_Load();
            // What a deletion or a save cut short by the last exit left is cleared away
            // behind the windows, once they are up: the title does not wait for it.
            QStringList modeFolders;
            for (const n7v::mode& row : n7v::modetable()) modeFolders.append(QDir(row.folder).absolutePath() + u'/');
            n7v::RecordSweeper::instance().sweepleftovers(modeFolders);
        });
    });
}

}  // namespace

int main(int argc, char** argv)
{
    n7v::cachelocaltimezone();
    n7v::keepfreememoryreturnable();
    // Set before any thread starts: the environment is not safe to change beside readers.
    n7v::sendimagesoverconnection();
    QApplication app(argc, argv);
    // Asked to end by the system, the program ends as from its windows: every event loop
    // returns, and a save or renumbering under way is finished below.
    n7v::quitonsignals(app, [] { QCoreApplication::exit(0); });
    n7v::installqttranslations(app);
    n7v::applyfontsubstitutions();

    // The context outlives the frame and so every window.
    n7v::WindowContext context;
    n7v::mdi frame(context);
    auto* title = new n7v::frmtitle(context, n7v::opengamewindow, &frame);
    frame.settitlewindow(title);
    // The intro covers the whole title window: the window goes on screen with it
    // alone, and the rest is done once its first frame is there. Beside other busy
    // programs a start takes as long as its CPU time allows, and work on threads
    // beside the window's, done before, cost the start more CPU than it saved time.
    // Made after the frame, so gone before it: a program closed before the data tree
    // is in place waits here for the tree's thread.
    std::future<void> loading;
    QObject::connect(
        title, &n7v::frmtitle::introonscreen, title, [&loading, title] { loading = loadundertheintro(*title); },
        Qt::QueuedConnection);
    frame.show();
    const int exitCode = app.exec();
    // A save may still be renumbering its per-rank copies on a thread of its own, or
    // the sweeper rolling forward what the last exit left: a few seconds are given to
    // finish, then what the next start can resume is left to it, so that closing the
    // game, a logout or a shutdown never waits long on the records.
    n7v::endrecordwork(std::chrono::seconds(3));
    // Removal goes on at the next start; the thread must not outlive the program's objects.
    n7v::RecordSweeper::instance().stop();
    return exitCode;
}
