#include "engine/core/contract.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace halvex {

bool OnMainThread() {
    // The process's first thread has the process's own id, so nothing has to be recorded in time at start.
    static thread_local const bool first = gettid() == getpid();
    return first;
}

void BreakContract(const char* what, const char* how) {
    std::fprintf(stderr, "Broken contract: %s %s.\n", what, how);
    std::abort();
}

}  // namespace halvex
