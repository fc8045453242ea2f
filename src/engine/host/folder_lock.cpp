#include "engine/host/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace halvex {
namespace {

namespace fs = std::filesystem;

/// Returns 0, or the reason why the lock was not taken.
int TakeLock(int file) {
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

/// The path as the player would know it: whole, and without a trailing slash.
std::string Shown(const fs::path& path) {
    std::error_code error;
    fs::path shown = fs::absolute(path, error).lexically_normal();
    if (!shown.has_filename()) shown = shown.parent_path();
    return (error ? path : shown).string();
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (fs::exists(folder, ignored) && !fs::is_directory(folder, ignored)) {
        throw std::runtime_error(Shown(folder) + " is not a folder.");
    }
    const fs::path lock = folder / kFileName;
    // Not inherited, or a program that the game starts would hold the folder after the game has gone. The mode is left
    // to the umask, as for every new file of the user, and nothing is written to it: a lock that a umask made read-only
    // still keeps the folder.
    file = open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) {
        const int reason = errno;
        if (!fs::exists(fs::symlink_status(lock, ignored))) return;
        throw std::runtime_error(Shown(lock) + " cannot be opened to keep the folder to one copy of the game: " +
                                 std::generic_category().message(reason) + ".");
    }
    if (TakeLock(file) != EWOULDBLOCK) return;
    close(file);
    throw std::runtime_error(Shown(folder) + " is in use by another copy of the game.");
}

FolderLock::~FolderLock() {
    if (file >= 0) close(file);
}

void FolderLock::RemoveIfLeft(const fs::path& folder) {
    const int held = open((folder / kFileName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (held < 0) return;
    // Held while the folder goes, so that no copy can take it meanwhile.
    if (TakeLock(held) == 0) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    close(held);
}

}  // namespace halvex
