#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <system_error>

namespace halvex {

/// Replaces a file's content on another thread. The text goes to a temporary file that is synced and renamed, so
/// the file is always either the old one or the new one.
class BackgroundFile {
public:
    explicit BackgroundFile(std::filesystem::path path) : path(std::move(path)) {}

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
