#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <system_error>

namespace halvex {

/// Replaces a file's content on another thread. The text goes to a temporary file of its own that is synced and
/// renamed, so the file is always either the old one or the new one, also with several writers.
class BackgroundFile {
public:
    /// Removes the temporaries that writers who were killed left beside the file. Only for the folder's one user.
    explicit BackgroundFile(std::filesystem::path file);

    const std::filesystem::path path;

    /// Only while no write is under way.
    void Write(std::string text);
    /// From `Write` until its outcome has been taken.
    bool IsBusy() const { return outcome.valid(); }
    void Wait() const;
    /// The outcome of a write that has ended, once.
    std::optional<std::error_code> TakeOutcome();

private:
    std::future<std::error_code> outcome;
};

}  // namespace halvex
