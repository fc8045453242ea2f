/*
 * Points standard error at /dev/null and keeps a duplicate of the old descriptor, which the
 * destructor puts back; without that duplicate nothing is redirected.
 */
#include "engine/host/muted_error_stream.h"

#include <fcntl.h>
#include <unistd.h>

namespace halvex {

MutedErrorStream::MutedErrorStream() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    const int sink = open("/dev/null", O_WRONLY);
    if (sink < 0) return;
    dup2(sink, STDERR_FILENO);
    close(sink);
}

MutedErrorStream::~MutedErrorStream() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace halvex
