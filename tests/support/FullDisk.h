#pragma once
// A full disk for as long as it lives: no file of the process can grow
// (writes past the limit fail with EFBIG instead of raising SIGXFSZ).

#include <sys/resource.h>

#include <csignal>

namespace tofflins::test {

class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { End(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void End() {
        if (ended_) return;
        ended_ = true;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
    bool ended_ = false;
};

}  // namespace tofflins::test
