#include "ui/game/recordsaving.h"

#include "core/game/recordtransaction.h"
#include "ui/common/controls.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QThread>
#include <QWidget>

namespace n7v {

namespace {

constexpr int pollMilliseconds = 50;
// A short save ends before the bar would be noticed; it shows only after this.
constexpr int showAfterMilliseconds = 200;

}  // namespace

RecordSaving::RecordSaving(Work work, QWidget* window)
    : work_(std::move(work))
    , bar_(new QProgressBar(window))
{
    bar_->setRange(0, 1000);
    bar_->setFormat(QStringLiteral("記録を保存しています… %p%"));
    bar_->setAlignment(Qt::AlignCenter);
    placetwips(*bar_, 1500, 3600, 6900, 375);
    bar_->hide();

    thread_ = QThread::create([this] {
        written_ = work_(
            &error_, [this](qint64 done, qint64 total) { permille_ = total > 0 ? int(done * 1000 / total) : 0; });
    });
    connect(thread_, &QThread::finished, this, &RecordSaving::threadfinished);
    connect(&poll_, &QTimer::timeout, this, &RecordSaving::showprogress);
    poll_.start(pollMilliseconds);
    QTimer::singleShot(showAfterMilliseconds, bar_, [bar = bar_] {
        bar->raise();
        bar->show();
    });
    thread_->start();
}

RecordSaving::~RecordSaving()
{
    thread_->wait();
    delete thread_;
    delete bar_;
}

void RecordSaving::showprogress()
{
    if (bar_) bar_->setValue(permille_);
}

void RecordSaving::threadfinished()
{
    poll_.stop();
    if (bar_) bar_->hide();
    emit finished(written_, error_);
}

RecordSaving::Work writing(RecordSave save)
{
    return [save = std::move(save)](
               QString* error, const RecordSaving::Progress& progress) { return save.write(error, progress); };
}

void finishinterruptedsave(const QString& folder, QWidget& window)
{
    if (!recordsawaitrecovery(folder)) return;
    const bool wasEnabled = window.isEnabled();
    window.setEnabled(false);
    QEventLoop waiting;
    RecordSaving rollingforward(
        [folder](
            QString* error, const RecordSaving::Progress& progress) { return recoverrecords(folder, error, progress); },
        &window);
    QObject::connect(&rollingforward, &RecordSaving::finished, &waiting, &QEventLoop::quit);
    waiting.exec();
    window.setEnabled(wasEnabled);
}

}  // namespace n7v
