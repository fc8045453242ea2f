#include "engine/host/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace halvex {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Not inherited, or a program that the game starts would hold the folder after the game has gone.
    file = open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return;
    int locked = 0;
    while ((locked = flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0 || errno != EWOULDBLOCK) return;
    close(file);
    std::filesystem::path shown = std::filesystem::absolute(folder, ignored).lexically_normal();
    if (!shown.has_filename()) shown = shown.parent_path();
    throw std::runtime_error((ignored ? folder : shown).string() + " is in use by another copy of the game.");
}

FolderLock::~FolderLock() {
    if (file >= 0) close(file);
}

}  // namespace halvex
