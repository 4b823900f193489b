#include "core/platform/memory.h"

#include <QCoreApplication>
#include <QTimer>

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
    // A call to the system costs more than the faults of a small block would.
    constexpr std::size_t worthwhile = std::size_t(1) << 20;
    constexpr std::uintptr_t page = 4096;
    if (bytes < worthwhile) return;
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    // Only the pages wholly inside the block. A system older than Linux 5.14 does not
    // know the advice; the pages then come as they are written, as before.
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);  // NOLINT(performance-no-int-to-ptr)
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace n7v
