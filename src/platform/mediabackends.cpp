/*
 * Loads each kind of media back-end once, on a jthread started by the first whenready call, and
 * queues callers until it arrives. The thread posts its result to loaded through a queued call;
 * loaded joins the thread, stores the back-end, even a null one, and calls each waiter whose
 * context still exists. stop, run at application quit and from the destructor, drops the waiters,
 * requests a stop and joins each thread; after it, new requests and late results are ignored.
 */
#include "platform/mediabackends.h"

#include <QCoreApplication>

namespace n7v {

MediaBackends::MediaBackends()
    : MediaBackends([folder = QCoreApplication::applicationDirPath()](
                        bool midi, std::stop_token stop) { return loadmediabackend(folder, midi, std::move(stop)); })
{
}

MediaBackends::MediaBackends(Load load)
    : load_(std::move(load))
{
    if (const QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &MediaBackends::stop);
}

MediaBackends::~MediaBackends() { stop(); }

void MediaBackends::whenready(bool midi, QObject* context, std::function<void(MediaBackend*)> ready)
{
    Kind& kind = kinds_.at(midi);
    if (kind.loaded) return ready(kind.backend.get());
    if (stopped_) return;
    kind.waiting.push_back({context, std::move(ready)});
    // While the thread runs, later callers only join the queue.
    if (kind.loading.joinable()) return;
    kind.loading = std::jthread([this, midi](const std::stop_token& stop) {
        std::shared_ptr<MediaBackend> backend = load_(midi, stop);
        if (stop.stop_requested()) return;
        QMetaObject::invokeMethod(
            this, [this, midi, backend] { loaded(midi, backend); }, Qt::QueuedConnection);
    });
}

void MediaBackends::loaded(bool midi, std::shared_ptr<MediaBackend> backend)
{
    if (stopped_) return;
    Kind& kind = kinds_.at(midi);
    kind.loading.join();  // it has handed over the back-end and is ending
    kind.loaded = true;
    kind.backend = std::move(backend);
    const std::vector<Waiting> waiting = std::exchange(kind.waiting, {});
    for (const Waiting& player : waiting)
        if (player.context) player.ready(kind.backend.get());
}

void MediaBackends::stop()
{
    stopped_ = true;
    for (Kind& kind : kinds_) {
        kind.waiting.clear();
        kind.loading.request_stop();
        if (kind.loading.joinable()) kind.loading.join();
    }
}

}  // namespace n7v
