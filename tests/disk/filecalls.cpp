/*
 * Records file-system calls by defining the C library's file functions in the program itself. Each
 * wrapper notes the call, then forwards it to the next definition, found with dlsym(RTLD_NEXT).
 * Opens by name fill a descriptor-to-name map, so the write, truncate and sync wrappers can report
 * a name. Descriptors missing from that map go unrecorded, while close only drops the map entry.
 * Calls are kept only between filecalls::startrecording and filecalls::stoprecording, and one
 * mutex guards the map, the flag and the records.
 */
#include "filecalls.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace n7v {
namespace {

// Guards every field of Calls.
std::mutex callLock;  // constant-initialised: usable before main and after exit

// opened is kept whether or not recording is on, so a file opened before startrecording still has
// a name.
struct Calls {
    std::map<int, std::string> opened;  // descriptor -> name
    bool recording = false;
    std::vector<FileCall> recorded;
};

// Never destroyed: files are still closed while the program exits.
Calls& calls()
{
    static Calls* c = new Calls;
    return *c;
}

// Looks up the definition that follows this one in symbol order. Each wrapper caches the lookup in
// a function-local static, so it runs once.
template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Drops the call when recording is off.
void note(FileCall call)
{
    const std::lock_guard guard(callLock);
    if (calls().recording) calls().recorded.push_back(std::move(call));
}

// A plain read-only open sets none of these flags, so it is mapped but not recorded.
constexpr int writingFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;

template <typename Open> int opening(const char* path, int flags, Open open)
{
    // Only a successful open is mapped. A reused descriptor number overwrites the earlier name.
    const int fd = open();
    if (fd >= 0) {
        {
            // The lock is released before note, which takes the same non-recursive mutex.
            const std::lock_guard guard(callLock);
            calls().opened[fd] = path;
        }
        if (flags & writingFlags) note({FileCall::Open, path, {}, flags});
    }
    return fd;
}

// The name a descriptor was opened by; false for one not opened by name.
bool nameof(int fd, std::string& name)
{
    const std::lock_guard guard(callLock);
    const auto found = calls().opened.find(fd);
    if (found == calls().opened.end()) return false;
    name = found->second;
    return true;
}

void ondescriptor(int fd, FileCall::Kind kind)
{
    std::string name;
    // Writes, truncations and syncs on descriptors this file never mapped, such as standard
    // output, are forwarded without a record.
    if (!nameof(fd, name)) return;
    note({kind, name, {}, 0});
}

void onname(const char* path, FileCall::Kind kind, const char* target = nullptr)
{
    // Records the path as given. The directory descriptors of the *at calls are not kept, so a
    // relative path stays relative. Every call is noted before the real call runs, so failed calls
    // are recorded too.
    note({kind, path, target ? target : "", 0});
}

// The mode argument is read only when O_CREAT or O_TMPFILE is set, because only then does open
// take a third argument.
int modeof(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, int) : 0; }

}  // namespace

namespace filecalls {

void startrecording()
{
    const std::lock_guard guard(callLock);
    // Old records are cleared before recording resumes.
    calls().recorded.clear();
    calls().recording = true;
}

std::vector<FileCall> stoprecording()
{
    const std::lock_guard guard(callLock);
    calls().recording = false;
    // Leaves recorded moved-from; the next startrecording clears it before use.
    return std::move(calls().recorded);
}

}  // namespace filecalls
}  // namespace n7v

using n7v::FileCall;

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int mode = n7v::modeof(flags, args);
    va_end(args);
    static const auto real = n7v::next<int (*)(const char*, int, ...)>("open");
    return n7v::opening(path, flags, [&] { return real(path, flags, mode); });
}

int openat(int dir, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int mode = n7v::modeof(flags, args);
    va_end(args);
    static const auto real = n7v::next<int (*)(int, const char*, int, ...)>("openat");
    return n7v::opening(path, flags, [&] { return real(dir, path, flags, mode); });
}

// The large-file names are the same calls where files are 64-bit anyway.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int dir, const char* path, int flags, ...) __attribute__((alias("openat")));

int close(int fd)
{
    {
        const std::lock_guard guard(n7v::callLock);
        // Erased before the real close: once the descriptor is closed, another thread's open may
        // receive the same number, and a later erase would remove that thread's entry.
        n7v::calls().opened.erase(fd);
    }
    static const auto real = n7v::next<int (*)(int)>("close");
    return real(fd);
}

ssize_t write(int fd, const void* bytes, size_t size)
{
    n7v::ondescriptor(fd, FileCall::Write);
    static const auto real = n7v::next<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, bytes, size);
}

int ftruncate(int fd, off_t size) noexcept
{
    n7v::ondescriptor(fd, FileCall::Truncate);
    static const auto real = n7v::next<int (*)(int, off_t)>("ftruncate");
    return real(fd, size);
}

int ftruncate64(int fd, off64_t size) noexcept
{
    n7v::ondescriptor(fd, FileCall::Truncate);
    static const auto real = n7v::next<int (*)(int, off64_t)>("ftruncate64");
    return real(fd, size);
}

int fsync(int fd)
{
    n7v::ondescriptor(fd, FileCall::Sync);
    static const auto real = n7v::next<int (*)(int)>("fsync");
    return real(fd);
}

int fdatasync(int fd)
{
    n7v::ondescriptor(fd, FileCall::Sync);
    static const auto real = n7v::next<int (*)(int)>("fdatasync");
    return real(fd);
}

int rename(const char* from, const char* to) noexcept
{
    n7v::onname(from, FileCall::Rename, to);
    static const auto real = n7v::next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept
{
    n7v::onname(from, FileCall::Rename, to);
    static const auto real = n7v::next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept
{
    n7v::onname(from, FileCall::Rename, to);
    static const auto real = n7v::next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) noexcept
{
    n7v::onname(path, FileCall::Remove);
    static const auto real = n7v::next<int (*)(const char*)>("unlink");
    return real(path);
}

int unlinkat(int dir, const char* path, int flags) noexcept
{
    n7v::onname(path, FileCall::Remove);
    static const auto real = n7v::next<int (*)(int, const char*, int)>("unlinkat");
    return real(dir, path, flags);
}

int remove(const char* path) noexcept
{
    n7v::onname(path, FileCall::Remove);
    static const auto real = n7v::next<int (*)(const char*)>("remove");
    return real(path);
}

int mkdir(const char* path, mode_t mode) noexcept
{
    // Only the path is recorded, not the mode.
    n7v::onname(path, FileCall::MakeFolder);
    static const auto real = n7v::next<int (*)(const char*, mode_t)>("mkdir");
    return real(path, mode);
}

}  // extern "C"
