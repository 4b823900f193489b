#pragma once
// Writes the records of a finished game on a thread of its own, so that the
// game window keeps drawing while a long ranking is renumbered (moving the
// per-rank copies of 100,000 games takes seconds). A progress bar stands over
// the window meanwhile. The journal of the save keeps the records whole if the
// program is ended before the thread is done. The same runs the rolling forward
// of a save that was interrupted, before the window that reads the records opens.
//
//   saving_ = std::make_unique<RecordSaving>(writing(plan.save), this);
//   connect(saving_.get(), &RecordSaving::finished, this, &frmbase::savefinished);
//
//   finishinterruptedsave(chosen.lblfolder, *this);   // then open the mode's window
#include "core/game/finishgame.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>

class QProgressBar;
class QThread;
class QWidget;

namespace n7v {

class RecordSaving : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;
    // The work on the records: true when done, otherwise false with the message.
    using Work = std::function<bool(QString* error, const Progress& progress)>;

    // Starts the work at once; the progress bar is placed over `window`.
    RecordSaving(Work work, QWidget* window);
    // Waits for the thread: the files are never left to a thread without owner.
    ~RecordSaving() override;

signals:
    // On the window's thread, once the files are written or the write failed.
    void finished(bool written, const QString& error);

private:
    void showprogress();
    void threadfinished();

    Work work_;
    QThread* thread_ = nullptr;
    QPointer<QProgressBar> bar_;
    QTimer poll_;
    std::atomic<int> permille_{0};
    bool written_ = false;
    QString error_;
};

// The writing of a finished game's records.
RecordSaving::Work writing(RecordSave save);

// Rolls forward a save of the mode folder that was interrupted, if there is one,
// before the caller opens a window that reads the folder: the same progress as
// a long save stands over `window`, which takes no input until it is done.
// A failure is left to the readers, which report the records as damaged.
void finishinterruptedsave(const QString& folder, QWidget& window);

}  // namespace n7v
