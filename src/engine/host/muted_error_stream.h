#pragma once

namespace halvex {

/// Discards what the process writes to standard error while it exists. The host's libraries complain there about each
/// device that they try and miss, and the game says what matters in one line of its own.
class MutedErrorStream {
public:
    MutedErrorStream();
    ~MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int original = -1;
};

}  // namespace halvex
