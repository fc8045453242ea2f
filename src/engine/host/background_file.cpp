#include "engine/host/background_file.h"

#include <cerrno>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/contract.h"

namespace halvex {
namespace {

namespace fs = std::filesystem;

/// The temporary's name is the file's, then this, then six letters of its own.
constexpr std::string_view kTemporaryMark = ".writing-";
constexpr std::size_t kOwnLetters = 6;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// A write may stop short of the whole text without an error; only a failed one says why.
std::error_code WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

/// Makes a rename survive a power cut.
void SyncFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

/// Creates a temporary beside the file under a name that no other file has, and opens it for writing. It is made as
/// every new file of the user is, with the mode that the umask leaves: a private one would make the file private too,
/// once renamed.
int CreateTemporary(const fs::path& path, std::string& name) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path.string() + std::string(kTemporaryMark);
        for (std::size_t i = 0; i < kOwnLetters; ++i) name += kLetters[letter(source)];
        const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// Each write has a temporary of its own, so that a second writer of the same file, in this process or another, can
// never rename a temporary that the first is still filling.
std::error_code Replace(const fs::path& path, const std::string& text) {
    std::string temporary;
    const int file = CreateTemporary(path, temporary);
    if (file < 0) return LastError();
    std::error_code error = WriteAll(file, text);
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else {
        SyncFolder(path.parent_path());
    }
    return error;
}

bool IsTemporaryOf(const fs::path& candidate, const fs::path& path) {
    const std::string prefix = path.filename().string() + std::string(kTemporaryMark);
    const std::string name = candidate.filename().string();
    return name.size() == prefix.size() + kOwnLetters && name.starts_with(prefix);
}

}  // namespace

BackgroundFile::BackgroundFile(std::filesystem::path file) : path(std::move(file)) {
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (IsTemporaryOf(entry->path(), path)) unlink(entry->path().c_str());
    }
}

void BackgroundFile::ExpectOwner(const char* what) const {
    if (kChecksContracts && std::this_thread::get_id() != owner) {
        BreakContract(what, "is for the thread that made the file's writer only, and ran on another");
    }
}

void BackgroundFile::Write(std::string text) {
    ExpectOwner("BackgroundFile::Write");
    if (kChecksContracts && IsBusy()) {
        BreakContract("BackgroundFile::Write", "waits until the outcome of the write before is taken, and ran earlier");
    }
    outcome = std::async(std::launch::async, Replace, path, std::move(text));
}

void BackgroundFile::Wait() const {
    ExpectOwner("BackgroundFile::Wait");
    if (IsBusy()) outcome.wait();
}

std::optional<std::error_code> BackgroundFile::TakeOutcome() {
    ExpectOwner("BackgroundFile::TakeOutcome");
    if (!IsBusy() || outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return outcome.get();
}

}  // namespace halvex
