#pragma once
// Writes the records of a finished game on a thread of its own, so that the
// game window keeps drawing while a long ranking is renumbered (moving the
// per-rank copies of 100,000 games takes seconds). A progress bar stands over
// the window meanwhile. The journal of the save keeps the records whole if the
// program is ended before the thread is done.
//
//   saving_ = std::make_unique<RecordSaving>(plan.save, this);
//   connect(saving_.get(), &RecordSaving::finished, this, &frmbase::savefinished);
#include "core/game/finishgame.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>

class QProgressBar;
class QThread;
class QWidget;

namespace n7v {

class RecordSaving : public QObject {
    Q_OBJECT
public:
    // Starts writing at once; the progress bar is placed over `window`.
    RecordSaving(RecordSave save, QWidget* window);
    // Waits for the thread: the files are never left to a thread without owner.
    ~RecordSaving() override;

signals:
    // On the window's thread, once the files are written or the write failed.
    void finished(bool written, const QString& error);

private:
    void showprogress();
    void threadfinished();

    RecordSave save_;
    QThread* thread_ = nullptr;
    QPointer<QProgressBar> bar_;
    QTimer poll_;
    std::atomic<int> permille_{0};
    bool written_ = false;
    QString error_;
};

}  // namespace n7v
