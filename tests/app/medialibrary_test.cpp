// The media library, loaded as the program loads it on its first tune, binds
// every symbol it uses: this process links neither the core nor Qt, so a symbol
// the library leaves to the program that loads it cannot be found here either.
#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(MediaLibrary, LoadsWithEverySymbolBoundFromAProcessWithoutTheCore)
{
    void* library = dlopen(N7V_MEDIA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_NE(dlsym(library, "n7v_loadmediabackend"), nullptr) << dlerror();
    dlclose(library);
}

}  // namespace
