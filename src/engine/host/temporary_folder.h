#pragma once

#include <filesystem>
#include <string_view>

namespace halvex {

/// A fresh folder in the system's temporary one, named after its maker, that is removed with this.
class TemporaryFolder {
public:
    /// Throws when none can be made.
    explicit TemporaryFolder(std::string_view maker = "halvex");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Removes the folders of this user and that maker that a killed process left: those that were held with a
    /// `FolderLock` and are no longer.
    static void RemoveLeftovers(std::string_view maker);

    std::filesystem::path path;
};

}  // namespace halvex
