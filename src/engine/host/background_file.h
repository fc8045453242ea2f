#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace halvex {

/// Replaces a file's content on another thread. The text goes to a temporary file of its own that is synced and
/// renamed, so the file is always either the old one or the new one, also with several writers. Only the thread that
/// made it uses it.
class BackgroundFile {
public:
    /// Removes the temporaries that writers who were killed left beside the file. Only for the folder's one user.
    explicit BackgroundFile(std::filesystem::path file);

    const std::filesystem::path path;

    /// Only while it is not busy: the outcome of the write before, which would otherwise be lost, has been taken.
    void Write(std::string text);
    /// From `Write` until its outcome has been taken.
    bool IsBusy() const { return outcome.valid(); }
    void Wait() const;
    /// The outcome of a write that has ended, once.
    std::optional<std::error_code> TakeOutcome();

private:
    void ExpectOwner(const char* what) const;

    std::future<std::error_code> outcome;
    std::thread::id owner = std::this_thread::get_id();
};

}  // namespace halvex
