#pragma once
// Work a window hands to a thread of its own, so that the window keeps answering:
// `work` runs on a pooled thread and never touches a widget; its result comes back
// to `done` on the receiver's thread through the receiver's event queue. A receiver
// destroyed before then never hears of it. The pool waits for its threads when the
// program ends.
//
//   runoffthread<Ranking>(this, [folder, number] { return Ranking::read(folder, number); },
//       [this](const Ranking& read) { showranking(read); });
//   runoffthreadinsteps<Step>(this, [](const auto& report) { report(first); report(rest); },
//       [this](const Step& step) { show(step); });
#include "core/platform/memory.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace n7v {

// Work that hands over what it has in steps: `work(report)` calls report(result) once
// for each, and `done` gets each on the receiver's thread in turn.
template <typename Result, typename Work, typename Done>
void runoffthreadinsteps(QObject* receiver, Work work, Done done)
{
    auto* watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::resultReadyAt, receiver,
        [watcher, done](int index) { done(watcher->resultAt(index)); });
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    auto promise = std::make_shared<QPromise<Result>>();
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        work([&promise](Result step) { promise->addResult(std::move(step)); });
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
        receiver, [work = std::move(work)](const auto& report) mutable { report(work()); }, std::move(done));
}

}  // namespace n7v
