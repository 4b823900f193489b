#pragma once
// fork() for tests that run part of the program in a child process.
#include "core/game/recordsweeper.h"

#include <unistd.h>

namespace n7v::testing {

// Forks once the record sweeper has ended its work and its thread: a child forked
// while another thread holds a lock (of Qt's file layer or of the allocator)
// would wait for that lock for ever.
inline pid_t forkalone()
{
    RecordSweeper::instance().waitidle();
    return fork();
}

}  // namespace n7v::testing
