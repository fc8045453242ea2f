#pragma once

#include <filesystem>

namespace halvex {

/// Keeps a folder to one process: an advisory lock on a file in it, which the system lets go when the process ends in
/// any way, a crash included.
class FolderLock {
public:
    static constexpr const char* kFileName = "in-use.lock";

    /// Makes the folder when it is missing. Throws, with one line that names the folder or its lock, while another
    /// process holds it, when it is a file, and when its lock is there but cannot be opened, since a second copy could
    /// not be kept out then. A folder that cannot be made or written is not refused here: its files complain when they
    /// are written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Removes the folder when it has a lock that no process holds: the one that held it has ended. Makes nothing.
    static void RemoveIfLeft(const std::filesystem::path& folder);

private:
    int file = -1;
};

}  // namespace halvex
