#include "ui/game/recordsaving.h"

#include "core/platform/memory.h"

#include <QDir>
#include <QThread>

namespace n7v {

RecordSaving::RecordSaving(RecordSave save, QWidget* window)
    : save_(std::move(save))
    , progress_(std::make_unique<ProgressOver>(
          window, QStringLiteral("記録を保存しています… %p%"), [this] { return landed_ ? -1 : int(permille_); }))
{
    // The thread goes on after the window is gone, whatever the current directory is then.
    save_.folder = QDir(save_.folder).absolutePath() + u'/';
    thread_ = QThread::create([this] {
        const auto progress
            = [this](qint64 done, qint64 total) { permille_ = total > 0 ? int(done * 1000 / total) : 0; };
        const auto landed = [this] {
            QMetaObject::invokeMethod(
                this, [this] { land(true, QString()); }, Qt::QueuedConnection);
        };
        written_ = save_.write(saved_, &error_, progress, landed);
    });
    connect(thread_, &QThread::finished, this, &RecordSaving::threadfinished);
    thread_->start();
}

RecordSaving::~RecordSaving()
{
    thread_->wait();
    delete thread_;
}

void RecordSaving::land(bool written, const QString& error)
{
    if (landed_) return;
    landed_ = true;
    progress_->finish();
    emit landed(written, error);
}

void RecordSaving::threadfinished()
{
    land(written_, error_);
    // The ranking read for the save and the files' texts are gone: their memory goes back.
    givebackfreememory();
    emit finished();
}

}  // namespace n7v
