#pragma once
// While it lives, every write to a file fails as on a full disk: a file-size
// limit of 0 bytes, with the signal such a write raises ignored.
//
//   {
//       const NoRoomOnTheDisk full;
//       EXPECT_FALSE(save());
//   }
#include <csignal>
#include <sys/resource.h>

namespace n7v::fixtures {

class NoRoomOnTheDisk {
public:
    NoRoomOnTheDisk()
    {
        getrlimit(RLIMIT_FSIZE, &kept_);
        ignored_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, kept_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomOnTheDisk()
    {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, ignored_);
    }
    NoRoomOnTheDisk(const NoRoomOnTheDisk&) = delete;
    NoRoomOnTheDisk& operator=(const NoRoomOnTheDisk&) = delete;

private:
    rlimit kept_{};
    void (*ignored_)(int) = nullptr;
};

}  // namespace n7v::fixtures
