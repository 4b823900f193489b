#pragma once
// Writes the records of a finished game on a thread of its own, so that the
// game window keeps drawing while the game is placed in a long ranking. The
// result can show as soon as the files it reads hold the game (landed); the
// per-rank copies of the games below it are renumbered after that, and the
// thread ends once they are (finished). A progress bar stands over the window
// while the player waits for the landing. The journal of the save keeps the
// records whole if the program is ended before the thread is done.
//
//   saving_ = std::make_unique<RecordSaving>(plan.save, this);
//   connect(saving_.get(), &RecordSaving::landed, this, &frmbase::savelanded);
//   connect(saving_.get(), &RecordSaving::finished, this, &frmbase::savefinished);
#include "core/game/finishgame.h"
#include "ui/common/progressover.h"

#include <QObject>

#include <atomic>
#include <memory>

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

    // What the save worked out for the game state, once landed() came with `written`.
    SavedGame& saved() { return saved_; }

signals:
    // On the window's thread, once the files the result screen reads hold the game
    // (`written`), or once the write failed (nothing was changed).
    void landed(bool written, const QString& error);
    // On the window's thread, once the thread has ended.
    void finished();

private:
    void land(bool written, const QString& error);
    void threadfinished();

    RecordSave save_;
    SavedGame saved_;
    QThread* thread_ = nullptr;
    std::unique_ptr<ProgressOver> progress_;
    std::atomic<int> permille_{0};
    bool landed_ = false;
    bool written_ = false;
    QString error_;
};

}  // namespace n7v
