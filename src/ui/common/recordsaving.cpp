#include "ui/common/recordsaving.h"

#include "core/game/recordtransaction.h"
#include "core/platform/memory.h"

#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QWidget>

#include <stop_token>

namespace n7v {

RecordSaving::RecordSaving(Work work, QWidget* window)
    : work_(std::move(work))
    , progress_(std::make_unique<ProgressOver>(
          window, QStringLiteral("記録を保存しています… %p%"), [this] { return landed_ ? -1 : int(permille_); }))
{
    thread_ = QThread::create([this] {
        const auto progress = [this](qint64 done, qint64 total) { permille_ = permilleof(done, total); };
        const auto landed = [this] {
            QMetaObject::invokeMethod(
                this, [this] { land(true, QString()); }, Qt::QueuedConnection);
        };
        written_ = work_(&error_, progress, landed);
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
    // What the work read and wrote is gone: its memory goes back.
    givebackfreememory();
    emit finished(written_, error_);
}

RecordSaving::Work writing(RecordSave save, std::shared_ptr<SavedGame> saved)
{
    // The thread goes on after the window is gone, whatever the current directory is then.
    save.folder = QDir(save.folder).absolutePath() + u'/';
    return [save = std::move(save), saved = std::move(saved)](QString* error, const RecordSaving::Progress& progress,
               const RecordSaving::Landed& landed) { return save.write(*saved, error, progress, landed); };
}

void finishinterruptedsave(const QString& folder, QWidget& window)
{
    if (!recordsawaitrecovery(folder)) return;
    const bool wasEnabled = window.isEnabled();
    window.setEnabled(false);
    QEventLoop waiting;
    std::stop_source stopping;
    RecordSaving rollingforward(
        [folder, stop = stopping.get_token()](QString* error, const RecordSaving::Progress& progress,
            const RecordSaving::Landed&) { return recoverrecords(folder, error, progress, stop); },
        &window);
    bool finished = false;
    QObject::connect(&rollingforward, &RecordSaving::finished, &waiting, [&finished, &waiting] {
        finished = true;
        waiting.quit();
    });
    waiting.exec();
    // Left before the end only when the program is ending: the rest of the rolling
    // forward is left to the next start, where its journal still is, rather than
    // waited for here.
    if (!finished) stopping.request_stop();
    window.setEnabled(wasEnabled);
}

}  // namespace n7v
