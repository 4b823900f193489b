#pragma once
// Work on a mode's records on a thread of its own, so that the window keeps
// drawing: the writing of a finished game, or the rolling forward of a save that
// was interrupted, before the window that reads the records opens. A progress bar
// stands over the window while the player waits. The work can say when the files
// the window waits for are in place (landed), before it ends: a save lands once
// the result screen's files hold the game, and then flushes them to the disk and
// renumbers the per-rank copies of the games below it. The journal of the save
// keeps the records whole if the program is ended before the thread is done.
//
//   saved_ = std::make_shared<SavedGame>();
//   saving_ = std::make_unique<RecordSaving>(writing(plan.save, saved_), this);
//   connect(saving_.get(), &RecordSaving::landed, this, &frmbase::savelanded);
//   connect(saving_.get(), &RecordSaving::finished, this, &frmbase::savefinished);
//
//   finishinterruptedsave(chosen.lblfolder, *this);   // then open the mode's window
#include "core/game/finishgame.h"
#include "ui/common/progressover.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class QWidget;

namespace n7v {

class RecordSaving : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;
    using Landed = std::function<void()>;
    // The work on the records: true when done, otherwise false with the message.
    // It may call `landed` once what the window waits for is in place.
    using Work = std::function<bool(QString* error, const Progress& progress, const Landed& landed)>;

    // Starts the work at once; the progress bar is placed over `window`.
    RecordSaving(Work work, QWidget* window);
    // Waits for the thread: the files are never left to a thread without owner.
    ~RecordSaving() override;

signals:
    // On the window's thread, once the work has landed, or ended without landing
    // (`written` false: nothing was changed). The bar goes then.
    void landed(bool written, const QString& error);
    // On the window's thread, once the thread has ended.
    void finished(bool written, const QString& error);

private:
    void land(bool written, const QString& error);
    void threadfinished();

    Work work_;
    QThread* thread_ = nullptr;
    std::unique_ptr<ProgressOver> progress_;
    std::atomic<int> permille_{0};
    bool landed_ = false;
    bool written_ = false;
    QString error_;
};

// The writing of a finished game's records; what it works out for the game
// state goes to `saved` before it lands.
RecordSaving::Work writing(RecordSave save, std::shared_ptr<SavedGame> saved);

// Rolls forward a save of the mode folder that was interrupted, if there is one,
// before the caller opens a window that reads the folder: the same progress as
// a long save stands over `window`, which takes no input until it is done.
// A failure is left to the readers, which report the records as damaged. The
// program ending meanwhile stops it after the step at hand: the journal stays,
// and the next start goes on from there.
void finishinterruptedsave(const QString& folder, QWidget& window);

}  // namespace n7v
