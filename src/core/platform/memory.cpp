#include "core/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace n7v {

void givebackfreememory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace n7v
