#pragma once

#include <csignal>
#include <cstdint>

#include <sys/resource.h>

namespace halvex {

/// While it lives, no file that this process writes grows past `bytes`: a write that would stops there and fails, as
/// on a disk that has just filled up. Other processes are not touched.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t bytes) : signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*signal)(int);
    rlimit before{};
};

}  // namespace halvex
