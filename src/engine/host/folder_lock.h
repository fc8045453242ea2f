#pragma once

#include <filesystem>

namespace halvex {

/// Keeps a folder to one process: an advisory lock on a file in it, which the system lets go when the process ends in
/// any way, a crash included.
class FolderLock {
public:
    static constexpr const char* kFileName = "in-use.lock";

    /// Makes the folder when it is missing. Throws, with one line that names the folder, while another process holds
    /// it. A folder that cannot be written is not refused here: its files complain when they are written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file = -1;
};

}  // namespace halvex
