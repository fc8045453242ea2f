/*
 * Checks that one folder serves one running copy of the game, and that cleaning up temporary
 * folders respects the same lock. A FolderLock takes the folder in its constructor or throws, and
 * Refusal() turns that into text, empty for success. Where a crash or another user's rights
 * matter, the test forks, and the child answers through a pipe or its exit code because test
 * expectations made there would not reach the parent.
 */
#include "engine/host/folder_lock.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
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
            // The folder does not exist yet, so the lock has to make it.
            const FolderLock lock(folder);
            if (write(ready[1], "!", 1) == 1) pause();
        } catch (...) {
        }
        // Leaves without running destructors, which would remove the parent's temporary folder.
        _exit(1);
    }
    // With the parent's writing end closed, the read below ends with 0 if the child dies before it
    // holds the lock. Otherwise it would wait for ever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);

    const std::string refusal = Refusal(folder);
    EXPECT_EQ(refusal, folder.string() + " is in use by another copy of the game.");
    // A kill of this kind runs no destructor, so only the system can release the lock. The wait
    // makes sure the process is gone before the folder is tried again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(Refusal(folder), "");

    // A second lock is refused within one process too, not only between processes.
    const auto taken = std::make_unique<FolderLock>(folder);
    EXPECT_NE(Refusal(folder), "");
}

TEST(FolderLock, RefusesWhatWouldLetASecondCopyIn) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> setUp;
        const char* refusal;  ///< Pattern, after the folder's path.
    } cases[] = {
        {"a folder of the lock's name",
         [](const auto& folder) { std::filesystem::create_directories(folder / "in-use.lock"); },
         "/in-use.lock cannot be opened to keep the folder to one copy of the game: Is a directory."},
        {"a file in the folder's place", [](const auto& folder) { std::ofstream(folder.string()) << "x"; },
         " is not a folder."},
        {"a folder that is missing", [](const auto&) {}, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const TemporaryFolder parent;
        const std::filesystem::path folder = parent.path / "data";
        each.setUp(folder);
        // An empty refusal means that the lock must succeed: a missing folder is made, not
        // reported.
        EXPECT_EQ(Refusal(folder), *each.refusal ? folder.string() + each.refusal : "");
    }
}

/// Runs `check` on the folder in a child process as a user who is not root, since root may open any file. Tells
/// what `check` answered, or false when the child could not become that user.
bool AsPlainUser(const std::filesystem::path& folder, const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0) {
            // The files change owner along with the process, or the owner's permissions that a
            // test has set would not apply to the child. Links are changed themselves, not what
            // they point to.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(2);
            }
            // The order matters: after setuid the process may no longer change owners or its
            // group.
            if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
                _exit(2);
            }
        }
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An exception that escapes the check ends the child by a signal, which counts as false as
    // well.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, ALockThatCannotBeReadIsRefusedAndOneThatCannotBeWrittenServes) {
    const TemporaryFolder unreadable;
    const std::filesystem::path lock = unreadable.path / FolderLock::kFileName;
    std::ofstream(lock) << "";
    std::filesystem::permissions(lock, std::filesystem::perms::none);
    EXPECT_TRUE(AsPlainUser(unreadable.path, [&] {
        return Refusal(unreadable.path) ==
               lock.string() + " cannot be opened to keep the folder to one copy of the game: Permission denied.";
    }));

    // As a umask of 0277 leaves the lock that the first start made.
    const TemporaryFolder readOnly;
    std::ofstream(readOnly.path / FolderLock::kFileName) << "";
    std::filesystem::permissions(readOnly.path / FolderLock::kFileName, std::filesystem::perms::owner_read);
    // A umask of 0277 turns 0666 into 0400, readable by the owner alone. Such a lock must still be
    // taken, and must still keep a second one out.
    EXPECT_TRUE(AsPlainUser(readOnly.path, [&] {
        const FolderLock held(readOnly.path);
        return Refusal(readOnly.path) == readOnly.path.string() + " is in use by another copy of the game.";
    }));
}

TEST(TemporaryFolder, OnlyTheFoldersOfItsMakerThatNoProcessHoldsAreRemovedAsLeftovers) {
    const TemporaryFolder place;
    const char* const before = std::getenv("TMPDIR");
    // Copied, because setenv may invalidate the text that getenv returned. After that the pointer
    // only tells whether the variable was set.
    const std::string kept = before ? before : "";
    setenv("TMPDIR", place.path.c_str(), 1);
    const auto made = [&](const char* name, bool locked) {
        const std::filesystem::path folder = place.path / name;
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "preferences.json") << "{}";
        if (locked) std::ofstream(folder / FolderLock::kFileName) << "";
        return folder;
    };
    // Only this one meets all the conditions: the maker's name, a dash, six characters, and a lock
    // that nobody holds. The folders below each miss one of them.
    const auto left = made("maker-aB3dE9", true);
    const auto held = made("maker-Zz0000", true);
    const FolderLock holder(held);
    const auto starting = made("maker-000000", false);  // Its lock is not there yet.
    const auto otherMaker = made("makers-aB3dE", true);
    const auto longer = made("maker-aB3dE9x", true);
    // "linked" has six letters, so the name alone would pass. Neither the link nor the folder
    // behind it may be removed.
    std::filesystem::create_directory_symlink(made("elsewhere", true), place.path / "maker-linked");

    const TemporaryFolder mine("maker");
    EXPECT_TRUE(mine.path.filename().string().starts_with("maker-"));
    TemporaryFolder::RemoveLeftovers("maker");
    if (before) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }

    EXPECT_FALSE(std::filesystem::exists(left));
    for (const auto& stays : {held, starting, otherMaker, longer, place.path / "elsewhere"}) {
        EXPECT_TRUE(std::filesystem::exists(stays / "preferences.json")) << stays;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(place.path / "maker-linked"));
    EXPECT_TRUE(std::filesystem::exists(mine.path));
}

}  // namespace
}  // namespace halvex
