/*
 * Makes a folder with a unique name under the system's temporary one, and deletes it with its
 * contents on destruction. The sweep for leftovers knows such folders by the same name pattern, so
 * the two must change together.
 */
#include "engine/host/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/folder_lock.h"

namespace halvex {
namespace {

namespace fs = std::filesystem;

/// What mkdtemp puts after the maker's name and a dash.
constexpr std::string_view kOwnLetters = "XXXXXX";

}  // namespace

TemporaryFolder::TemporaryFolder(std::string_view maker) {
    std::string name = fs::temp_directory_path() / (std::string(maker) + "-" + std::string(kOwnLetters));
    // mkdtemp writes its letters over the X's in `name` itself, so the path can only be taken
    // afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder can be made.");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TemporaryFolder::RemoveLeftovers(std::string_view maker) {
    const std::string prefix = std::string(maker) + "-";
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end; entry.increment(error)) {
        // For the maker "halvex" a name must have 7 + 6 = 13 characters, so "halvex-tools-ab12CD"
        // is passed over despite its prefix.
        const std::string name = entry->path().filename().string();
        struct stat status {};
        // A link is never followed, and another user's folders are theirs to clear.
        if (name.size() != prefix.size() + kOwnLetters.size() || !name.starts_with(prefix) ||
            lstat(entry->path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
            continue;
        }
        FolderLock::RemoveIfLeft(entry->path());
    }
}

}  // namespace halvex
