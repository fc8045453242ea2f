#include "engine/host/folder_lock.h"

#include <csignal>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "support/test_engine.h"

namespace halvex {
namespace {

/// Tells whether the folder can be taken now, and what the refusal said.
std::string Refusal(const std::filesystem::path& folder) {
    try {
        const FolderLock lock(folder);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(FolderLock, HoldsTheFolderUntilItsProcessEndsEvenByACrash) {
    const TemporaryFolder parent;
    const std::filesystem::path folder = parent.path / "made";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        try {
            const FolderLock lock(folder);
            if (write(ready[1], "!", 1) == 1) pause();
        } catch (...) {
        }
        _exit(1);
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);

    const std::string refusal = Refusal(folder);
    EXPECT_EQ(refusal, folder.string() + " is in use by another copy of the game.");
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(Refusal(folder), "");

    const auto taken = std::make_unique<FolderLock>(folder);
    EXPECT_NE(Refusal(folder), "");
}

}  // namespace
}  // namespace halvex
