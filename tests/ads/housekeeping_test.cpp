/*
 * Checks when garbage is collected and how managers of which there is one per type come into being
 * and last. The heap tests fill memory with components of a known size, drop them, and watch the
 * heap over single frames. The manager tests build small scenes and tell the surviving instance by
 * the name of its object. The long test changes scenes a hundred times and bounds the largest heap
 * seen.
 */
#include <algorithm>

#include "ads/ads_test.h"
#include "ads/housekeeping/garbage_memory_manager.h"
#include "ads/scaffolding/analytics_manager.h"
#include "ads/scaffolding/placeholders.h"
#include "support/test_game.h"

namespace halvex {
namespace {

constexpr std::size_t kMiB = 1 << 20;

struct Ballast : Component {
    std::array<char, kMiB> bytes;
};

class Housekeeping : public AdsTest {
protected:
    static SceneObject& AddBallast(int mebibytes) {
        SceneObject& object = SceneObject::Create("Ballast");
        for (int i = 0; i < mebibytes; ++i) object.AddComponent<Ballast>();
        return object;
    }
    // Three frames pass after the object is destroyed, so a heap that is still full shows that the
    // garbage was left waiting.
    void Discard(int mebibytes) {
        AddBallast(mebibytes).Destroy();
        RunFrames(3);
    }
    // The division rounds down, which hides the small objects and the overhead around the ballast.
    static std::size_t HeapMiB() { return ManagedHeap::Size() / kMiB; }
};

// 7 MiB of garbage stay. One more MiB makes the growth 8, and the next frame frees the 7 and keeps
// the one still in use.
TEST_F(Housekeeping, GarbageWaitsUntilTheHeapHasGrownBy8MiB) {
    Boot();
    Discard(7);
    EXPECT_EQ(HeapMiB(), 7u);
    AddBallast(1);
    RunFrames(1);
    EXPECT_EQ(HeapMiB(), 1u);
}

TEST_F(Housekeeping, AboveTheHighWaterMarkEveryFrameCollectsInFull) {
    Boot();
    // With no time for incremental steps, only a full collection frees anything.
    ManagedHeap::Get().timeSliceNs = 0;
    // 127 MiB are far past the growth of 8 that starts a collection, yet they stay, because
    // incremental steps get no time. At 128 a single frame frees them.
    Discard(127);
    EXPECT_EQ(HeapMiB(), 127u);
    AddBallast(1);
    RunFrames(1);
    EXPECT_EQ(HeapMiB(), 1u);
}

TEST_F(Housekeeping, OnlyTheFirstManagerOfATypeStaysAndItSurvivesTheScene) {
    LoadScene([] {
        SceneObject::Create("First").AddComponent<IdleMrecManager>();
        SceneObject::Create("Second").AddComponent<IdleMrecManager>();
    });
    // Neither scene adds this manager, so asking for it is what makes it, on an object named after
    // its type.
    const Ref<AnalyticsManager> made = AnalyticsManager::Instance();
    RunFrames(1);
    LoadScene([] {});

    EXPECT_EQ(IdleMrecManager::Instance()->Object().name, "First");
    EXPECT_FALSE(Scenes::Find("Second"));
    EXPECT_EQ(AnalyticsManager::Instance(), made);
    EXPECT_EQ(made->Object().name, "AnalyticsManager");
}

// The name shows which instance won: one made on demand would be named after its type, as in the
// test above.
TEST_F(Housekeeping, AManagerThatIsAskedForBeforeItsTurnIsNotItsOwnDuplicate) {
    struct EarlyAsker : Component {
        void OnCreate() override { IdleMrecManager::Instance(); }
    };
    LoadScene([] {
        SceneObject::Create("Asker").AddComponent<EarlyAsker>();
        SceneObject::Create("Manager").AddComponent<IdleMrecManager>();
    });
    RunFrames(1);
    EXPECT_EQ(IdleMrecManager::Instance()->Object().name, "Manager");
}

TEST(LongHousekeeping, TheHeapStaysBoundedOverAHundredSceneChanges) {
    TestGame game;
    game.StartMode();
    const std::size_t firstVisit = ManagedHeap::Size();
    std::size_t most = 0;
    for (int change = 0; change < 100; ++change) {
        Scenes::Load(change % 2 == 0 ? "MainMenu" : "GamePlay");
        for (int frame = 0; frame < 5; ++frame) {
            game.RunFrames(1);
            most = std::max(most, ManagedHeap::Size());
        }
    }
    // 50 of the 100 changes load GamePlay, and StartMode() had loaded it once before.
    EXPECT_EQ(game.trace.Count("scene GamePlay"), 51);
    EXPECT_FALSE(ManagedHeap::Get().automatic);
    // What was alive at the last collection, the growth that calls for the next, and the scene that brings it about.
    EXPECT_LE(most, 2 * firstVisit + GarbageMemoryManager::kCollectAfterAllocating);
}

}  // namespace
}  // namespace halvex
