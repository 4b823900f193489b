#include "core/platform/memory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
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

}  // namespace n7v
