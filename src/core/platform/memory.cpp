#include "core/platform/memory.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace n7v {

void keepfreememoryreturnable()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void givebackfreememory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void givebackfreememorylater()
{
    if (QCoreApplication* app = QCoreApplication::instance()) QTimer::singleShot(0, app, givebackfreememory);
}

void mapbeforefilling(void* begin, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // A call to the system costs more than the faults of a smaller block would; and
    // while a call maps its pages, no other thread of the program can map or free
    // memory, so the window's thread waits for at most one step.
    constexpr std::uintptr_t step = std::uintptr_t(1) << 20;
    constexpr std::uintptr_t page = 4096;
    if (bytes < step) return;
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    // Only the pages wholly inside the block. A system older than Linux 5.14 does not
    // know the advice; the pages then come as they are written, as before.
    for (std::uintptr_t first = (start + page - 1) & ~(page - 1); first < end; first += step) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the address of a page of the block
        if (::madvise(reinterpret_cast<void*>(first), std::min(step, end - first), MADV_POPULATE_WRITE) != 0) return;
    }
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace n7v
