/*
 * Breaks one rule of use at a time and expects the process to abort with a message that names the
 * function and the rule. Each case is a closure that runs in the child process of a death test, so
 * the objects of the parent stay as they were. Most rules concern which thread may call.
 */
#include "engine/core/contract.h"

#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/host/background_file.h"
#include "engine/host/temporary_folder.h"
#include "engine/scene/block_pool.h"

namespace halvex {
namespace {

// Only a build that checks contracts can catch a broken one; in the others these calls would break them unseen.
#ifdef HALVEX_CHECK_CONTRACTS

struct Thing : Tracked {};

// Joins before it returns, so closures may capture the caller's locals by reference.
void OnAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

struct Misuse {
    const char* what;
    const char* how;
    std::function<void()> call;
};

TEST(ContractDeathTest, AMisuseAbortsWithWhatWasMisusedAndHow) {
    // This style starts the test program afresh for each death instead of only forking, since a
    // fork copies just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TemporaryFolder folder;
    BackgroundFile file(folder.path / "file.txt");
    const Thing thing;
    const Ref<const Thing> reference(&thing);
    const Misuse misuses[] = {
        {"Log::Write", "main thread only", [] { OnAnotherThread([] { Log::Info("from a worker"); }); }},
        {"Lifetime::IsAlive", "main thread only", [&] { OnAnotherThread([&] { (void)reference.Get(); }); }},
        {"Tracked", "main thread only", [] { OnAnotherThread([] { const Thing other; }); }},
        {"BlockPool::Take", "main thread only",
         [] { OnAnotherThread([] { BlockPool::Give(BlockPool::Take(sizeof(void*)), sizeof(void*)); }); }},
        {"BlockPool::Give", "main thread only",
         [] {
             // Taken on the main thread, so that giving the block back is the only broken rule.
             void* block = BlockPool::Take(sizeof(void*));
             OnAnotherThread([&] { BlockPool::Give(block, sizeof(void*)); });
         }},
        {"BackgroundFile::Write", "thread that made the file's writer only",
         [&] { OnAnotherThread([&] { file.Write("from a worker"); }); }},
        {"BackgroundFile::TakeOutcome", "thread that made the file's writer only",
         [&] { OnAnotherThread([&] { file.TakeOutcome(); }); }},
        {"BackgroundFile::Write", "outcome of the write before is taken",
         [&] {
             file.Write("first");
             // The first write is finished by now, so the second is refused for the outcome nobody
             // took and not for a write still under way.
             file.Wait();
             file.Write("second");
         }},
    };
    for (const Misuse& misuse : misuses) {
        EXPECT_DEATH(misuse.call(), std::string("Broken contract: ") + misuse.what + ".*" + misuse.how)
            << misuse.what << ", " << misuse.how;
    }
}

#endif

}  // namespace
}  // namespace halvex
