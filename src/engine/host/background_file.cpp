#include "engine/host/background_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace halvex {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const std::filesystem::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return LastError();
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    const std::error_code error = written ? std::error_code() : LastError();
    return std::fclose(file) != 0 && !error ? LastError() : error;
}

/// Makes a rename survive a power cut.
void SyncFolder(const std::filesystem::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

std::error_code Replace(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::error_code error = WriteAndSync(temporary, text);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else {
        SyncFolder(path.parent_path());
    }
    return error;
}

}  // namespace

void BackgroundFile::Write(std::string text) {
    outcome = std::async(std::launch::async, Replace, path, std::move(text));
}

void BackgroundFile::Wait() const {
    if (IsBusy()) outcome.wait();
}

std::optional<std::error_code> BackgroundFile::TakeOutcome() {
    if (!IsBusy() || outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return outcome.get();
}

}  // namespace halvex
