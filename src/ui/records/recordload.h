#pragma once
// How a score window reads the records it shows: at once while they are few, and
// on a thread of its own when reading them could keep the window from answering
// (recordsreadslowly). The window shows at once either way; `show` fills it on the
// window's thread when the records are in, and never runs once the window is gone.
//
//   loadrecords<Ranking>(this, recordsreadslowly(folder),
//       [folder, number] { return Ranking::read(folder, number); },   // touches no widget
//       [this](const Ranking& read) { showranking(read); });
#include "ui/common/offthread.h"

namespace n7v {

template <typename Result, typename Read, typename Show>
void loadrecords(QObject* window, bool offthread, Read read, Show show)
{
    if (offthread)
        runoffthread<Result>(window, std::move(read), std::move(show));
    else
        show(read());
}

}  // namespace n7v
