/*
 * Checks when a board in the city fetches a native ad and when it gives one up. A visitor is moved
 * in and out of the board's range, and the trace shows which ads were shown and hidden. The board
 * is built after Boot(), so a test must set the remote answer before it calls the helper.
 */
#include "ads/ads_test.h"
#include "content/city/native_ad_board.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace halvex {
namespace {

constexpr Vec3 kNear{0, 1, 10};
constexpr Vec3 kFar{0, 1, 200};

class NativeAdBoard : public AdsTest {
protected:
    // The visitor has no tag yet; each test decides whether it counts as the player.
    void BootAndBuildBoard() {
        Boot();
        LoadScene([this] {
            AddNativeAd(SceneObject::Create("Board"), {0, 6, 0}, {8, 4});
            visitor = SceneObject::Create("Visitor");
            visitor->SetPosition(kFar);
            visitor->AddComponent<Rigidbody>().SetKinematic(true);
            visitor->AddComponent<Collider>();
        });
    }

    void ComeAndGo() {
        for (const Vec3& position : {kNear, kFar}) {
            visitor->SetPosition(position);
            Run(1);
        }
    }

    Ref<SceneObject> visitor;
};

// Each stay lasts a second, so the player first leaves at 1 s. The visit at 14 s is too early; the
// one at 16.5 s is 15.5 s after that leaving and fetches. The visit in between does not restart
// the wait.
TEST_F(NativeAdBoard, FetchesAgainOnly15SecondsAfterThePlayerHasLeft) {
    BootAndBuildBoard();
    visitor->tag = "Player";
    ComeAndGo();
    Run(12);
    ComeAndGo();
    EXPECT_EQ(trace.Count("ad show native"), 1);
    Run(0.5f);
    ComeAndGo();
    EXPECT_EQ(trace.Count("ad show native"), 2);
    EXPECT_EQ(trace.Count("log Ad impression event received!"), 2);
    EXPECT_EQ(Scenes::Find("NativeAd")->ChildCount(), 1);

    LoadScene([] {});
    EXPECT_EQ(trace.Matching("ad *"), (Lines{"ad show native", "ad hide native", "ad show native", "ad hide native"}));
}

TEST_F(NativeAdBoard, IgnoresAVehicleUnlessThePlayerIsInIt) {
    BootAndBuildBoard();
    ComeAndGo();
    // 20 s is longer than the wait of 15, so the visit cannot have started it.
    EXPECT_FALSE(Await("log ResetTriggerByColliderAdFetchCondition", 20));
    EXPECT_FALSE(trace.Saw("ad show native"));
    visitor->AddChild("Player").tag = "Player";
    ComeAndGo();
    EXPECT_TRUE(trace.Saw("ad show native"));
}

TEST_F(NativeAdBoard, StaysEmptyInARunWhoseAdsNeverStart) {
    config.remote.status = RemoteAnswer::Pending;
    BootAndBuildBoard();
    visitor->tag = "Player";
    ComeAndGo();
    EXPECT_FALSE(trace.Saw("ad show native"));
}

}  // namespace
}  // namespace halvex
