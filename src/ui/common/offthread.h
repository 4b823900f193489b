#pragma once
// Work a window hands to a thread of its own, so that the window keeps answering:
// `work` runs on a pooled thread and never touches a widget; its result comes back
// to `done` on the receiver's thread through the receiver's event queue. A receiver
// destroyed before then never hears of it. The pool waits for its threads when the
// program ends.
//
//   runoffthread<Ranking>(this, [folder, number] { return Ranking::read(folder, number); },
//       [this](const Ranking& read) { showranking(read); });
//   runoffthreadinsteps<Step>(this,
//       [](const auto& report, const std::stop_token& stop) {
//           report(first);
//           if (!stop.stop_requested()) report(rest);
//       },
//       [this](const Step& step) { show(step); });
#include "core/platform/memory.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <stop_token>

namespace n7v {

// Work that hands over what it has in steps: `work(report, stop)` calls report(result)
// once for each, and `done` gets each on the receiver's thread in turn. Once the
// receiver is gone nothing it asked for is wanted: `stop` says so, and long work
// looks at it now and then to end early and let go of what it holds.
template <typename Result, typename Work, typename Done>
void runoffthreadinsteps(QObject* receiver, Work work, Done done)
{
    auto* watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::resultReadyAt, receiver,
        [watcher, done](int index) { done(watcher->resultAt(index)); });
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    // The watcher goes with its receiver.
    std::stop_source stop;
    QObject::connect(watcher, &QObject::destroyed, [stop]() mutable { stop.request_stop(); });
    auto promise = std::make_shared<QPromise<Result>>();
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work), stop = stop.get_token()]() mutable {
        work([&promise](Result step) { promise->addResult(std::move(step)); }, stop);
        promise->finish();
        // The results of a receiver that is gone already are freed here rather than
        // after its window gave back its memory, and what the work held goes back to
        // the system.
        promise.reset();
        givebackfreememory();
    });
}

// Work with one result: a single step.
template <typename Result, typename Work, typename Done> void runoffthread(QObject* receiver, Work work, Done done)
{
    runoffthreadinsteps<Result>(
        receiver, [work = std::move(work)](const auto& report, const std::stop_token&) mutable { report(work()); },
        std::move(done));
}

}  // namespace n7v
