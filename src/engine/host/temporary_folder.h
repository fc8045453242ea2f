#pragma once

#include <filesystem>

namespace halvex {

/// A fresh folder that is removed with this.
class TemporaryFolder {
public:
    /// Throws when none can be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace halvex
