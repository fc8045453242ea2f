/*
 * Plays the real game and checks what the city reports and shows. Kills and entries into a trigger
 * zone are counted as event lines in the trace, while the boards are compared with the static
 * switches of AdsManager. A game has to be running before the senders are created or the boards
 * looked up.
 */
#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "content/layers.h"
#include "gameplay/city/event_sender.h"
#include "gameplay/city/immersive_rc_manager.h"
#include "support/physics_props.h"
#include "support/test_game.h"

namespace halvex {
namespace {

TEST(Milestones, TheFirstFiveKillsAndEveryFifthUpToFiftyAreReported) {
    TestGame game;
    game.Play("expect scene MainMenu");
    auto& sender = SceneObject::Create("Walker").AddComponent<EventSender>();
    // Sixty kills run past the last milestone, so an event at 55 or 60 would make the lists
    // differ.
    for (int kill = 0; kill < 60; ++kill) sender.NPCKilledEvent();

    std::vector<std::string> expected;
    for (const int n : {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}) {
        expected.push_back(fmt::format("event npc_{}_killed", n));
    }
    EXPECT_EQ(game.trace.Matching("event npc_*"), expected);
}

TEST(EventSender, EveryEntryOfThePlayerOrOfAPartOfItSendsTheEvent) {
    const struct {
        std::string_view bodyTag;
        std::string_view colliderTag;
        bool switchedOn;
        int events;
    } cases[] = {{"", "Player", true, 1}, {"Player", "", true, 1}, {"", "", true, 0}, {"Player", "Player", false, 0}};

    TestGame game;
    game.Play("expect scene MainMenu");
    Collider& zone = AddSolid("Zone", BoxShape{kOne * 10.0f}, {}, layers::kZone);
    zone.isTrigger = true;
    auto& sender = zone.Object().AddComponent<EventSender>();
    sender.eventName = "Park_visit";
    for (const auto& row : cases) {
        sender.useTriggerEvent = row.switchedOn;
        // The trace is emptied and the visitor destroyed in each row, so a count belongs to that
        // row alone.
        game.trace.lines.clear();
        SceneObject& body = SceneObject::Create("Visitor");
        body.tag = row.bodyTag;
        body.layer = layers::kPlayer;
        body.AddComponent<Rigidbody>();
        // The collider sits on a child of the object with the Rigidbody, so the tag can be on
        // either of the two. The tag on one of them is enough.
        body.AddChild("Part").AddComponent<Collider>().Object().tag = row.colliderTag;
        game.Run(0.1f);
        EXPECT_EQ(game.trace.Count("event Park_visit"), row.events);
        body.Destroy();
    }
}

TEST(ImmersiveRcManager, BoardsFollowTheirSwitchesAtEachEnabling) {
    TestGame game({.config = R"({"ads": {"fill": false}, "remote": {"values": {"RC_im_ramp_end_1": false}}})"});
    game.StartMode();
    ImmersiveRcManager& boards = *Scenes::FindFirst<ImmersiveRcManager>();
    EXPECT_FALSE(boards.im_ramp_end_1->IsActive());
    EXPECT_TRUE(boards.im_ramp_end_2->IsActive());

    AdsManager::RC_im_ramp_end_1 = true;
    AdsManager::RC_Im_hs_3 = false;
    // Running on does not make the boards read the switches again: Im_hs_3 still shows after its
    // switch went off. Both boards change when the component is disabled and enabled.
    game.RunFrames(2);
    EXPECT_TRUE(boards.Im_hs_3->IsActive());
    boards.SetEnabled(false);
    boards.SetEnabled(true);
    EXPECT_TRUE(boards.im_ramp_end_1->IsActive());
    EXPECT_FALSE(boards.Im_hs_3->IsActive());
}

}  // namespace
}  // namespace halvex
