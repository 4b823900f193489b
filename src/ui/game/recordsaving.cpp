#include "ui/game/recordsaving.h"

#include "core/platform/memory.h"
#include "ui/common/controls.h"

#include <QProgressBar>
#include <QThread>
#include <QWidget>

namespace n7v {

namespace {

constexpr int pollMilliseconds = 50;
// A short save ends before the bar would be noticed; it shows only after this.
constexpr int showAfterMilliseconds = 200;

}  // namespace

RecordSaving::RecordSaving(RecordSave save, QWidget* window)
    : save_(std::move(save))
    , bar_(new QProgressBar(window))
{
    bar_->setRange(0, 1000);
    bar_->setFormat(QStringLiteral("記録を保存しています… %p%"));
    bar_->setAlignment(Qt::AlignCenter);
    placetwips(*bar_, 1500, 3600, 6900, 375);
    bar_->hide();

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
    connect(&poll_, &QTimer::timeout, this, &RecordSaving::showprogress);
    poll_.start(pollMilliseconds);
    QTimer::singleShot(showAfterMilliseconds, bar_, [this] {
        if (landed_) return;
        bar_->raise();
        bar_->show();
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

void RecordSaving::land(bool written, const QString& error)
{
    if (landed_) return;
    landed_ = true;
    poll_.stop();
    if (bar_) bar_->hide();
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
