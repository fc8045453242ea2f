/*
 * Tests the phone that spawns a vehicle for a dialled code, first alone and then in the running
 * city. The Dialling tests build a phone by hand with empty templates, so that matching, screens
 * and ads can be checked without real vehicles. The CityPhone tests start the game, open the phone
 * through its button and dial real codes; they then measure the space around the newest vehicle
 * with physics queries. Around gives the box that must be clear, and whatever collider is met
 * inside it is reported as a failure.
 */
#include "gameplay/cheats/mobile_phone.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "content/city/sites.h"
#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_interaction.h"
#include "support/test_game.h"

namespace halvex {
namespace {

/// A bare phone in the main menu, with ads to be had.
class Dialling : public testing::Test {
protected:
    void SetUp() override {
        game.Play("expect scene MainMenu\nwait 3");
        for (const char* name : {"First", "Second"}) {
            Resources::Add(std::string("Toys/Small/") + name, Template{name, [](SceneObject&) {}});
        }
        SceneObject& object = SceneObject::Create("Phone");
        phone = object.AddComponent<MobilePhone>();
        // The code 12 stands in two rows, to show that the first one wins, and the path of 99 has
        // no template on purpose.
        phone->vehicleDictionary = {{"12", "Toys/Small/First"}, {"12", "Toys/Small/Second"}, {"99", "Toys/Missing"}};
        phone->dailScreen = object.AddChild("Keypad");
        phone->callScreen = object.AddChild("Calling");
        phone->inputField = object.AddChild("Number").AddComponent<TextInput>();
        phone->statusText = object.AddChild("Status").AddComponent<Text>();
        phone->playerControlls = SceneObject::Create("Controls");
        // The controls start hidden, so finding them active later shows that a call went through.
        phone->playerControlls->SetActive(false);
        phone->spawnPointsParent = SceneObject::Create("Points");
        phone->spawnPointsParent->AddChild("Point", kSpot);
    }

    // DigitPress adds what it gets to the number, several digits at once if need be, so a code
    // goes on from what was typed before.
    void Dial(std::string_view code) {
        phone->DigitPress(code);
        phone->Call();
    }
    const std::string& Status() const { return phone->statusText->text; }

    static constexpr Vec3 kSpot{1, 2, 3};
    TestGame game{{.config = "{}"}};
    Ref<MobilePhone> phone;
};

TEST_F(Dialling, TheFirstMatchingRowSpawnsAndClosesThePhone) {
    // Clearing an empty number does no harm, and clearing 17 takes away one digit, leaving 1. The
    // 2 then completes 12; had the whole number gone, nothing would match.
    phone->ClearDigit();
    phone->DigitPress("17");
    phone->ClearDigit();
    Dial("2");
    EXPECT_EQ(Status(), "Code Matched");
    EXPECT_EQ(Scenes::Find("First")->Position(), kSpot);
    // The spawned object must have no parent, or it would depend on the phone's or the spawn
    // point's being active.
    EXPECT_FALSE(Scenes::Find("First")->Parent() || Scenes::Find("Second"));
    EXPECT_FALSE(phone->Object().IsActive());
    EXPECT_TRUE(phone->playerControlls->IsActive());
    game.Play("expect event First_generated");
    EXPECT_FALSE(game.trace.Saw("ad show interstitial *"));
}

TEST_F(Dialling, AWrongCodeLeavesTheCallingScreenUp) {
    // An empty number, the beginning of a code and a code with a digit too many: a match must be
    // exact. The number is emptied after each failure, so the next Dial starts afresh.
    for (const char* code : {"", "1", "123"}) {
        Dial(code);
        EXPECT_EQ(Status(), "Code Not Matched");
        EXPECT_EQ(phone->inputField->text, "");
        EXPECT_TRUE(phone->callScreen->IsActiveInHierarchy() && !phone->dailScreen->IsActive());
    }
}

// The row exists, so the code is known, but there is nothing to spawn. The phone must stay open
// with the controls hidden, as after a call that did not succeed.
TEST_F(Dialling, APathWithoutATemplateIsAnErrorAndNoMatch) {
    Dial("99");
    EXPECT_TRUE(game.trace.Saw("error *Toys/Missing*"));
    EXPECT_NE(Status(), "Code Matched");
    EXPECT_FALSE(game.trace.Saw("event *_generated") || phone->playerControlls->IsActive());
    EXPECT_TRUE(phone->Object().IsActive());
}

TEST_F(Dialling, BehindARewardedAdOnlyTheRewardSpawns) {
    AdsManager::RC_mobl_spwn = true;
    Dial("12");
    // The ad is closed after a second, too early for the reward, and the wait afterwards leaves
    // time for a spawn that should not come.
    game.Play("expect ad show rewarded mobileSpawn\nwait 1\ntap AdClose\nwait 4");
    EXPECT_EQ(Status(), "Calling...");
    EXPECT_FALSE(Scenes::Find("First"));

    Dial("12");
    game.Play("expect ad show rewarded mobileSpawn\nwait 6\ntap AdClose\nwait 1");
    // The count covers both calls, so it also shows that the first one did not spawn late.
    EXPECT_EQ(game.trace.Count("event First_generated"), 1);
}

TEST_F(Dialling, AnInterstitialDoesNotHoldTheSpawnUp) {
    AdsManager::RC_mobl_spwn_inter = true;
    Dial("12");
    // This is read before another frame has run: the vehicle is there at once, and the ad is
    // looked for afterwards.
    EXPECT_TRUE(Scenes::Find("First"));
    game.Play("expect ad show interstitial MobileLeave");
}

TEST(CityPhone, EveryCodeSpawnsAVehicleOnClearGroundWhereverThePlayerIs) {
    TestGame game({.preferences = R"({"IsCheatBtnUnlocked": 1})"});
    game.StartMode();
    game.Play("tap Cheats");
    MobilePhone& phone = *Scenes::FindFirst<MobilePhone>();
    const std::vector<VehicleDictionary> rows = phone.vehicleDictionary;
    // The first call goes through the real buttons and closes the phone, so that the loop can open
    // it again with a tap on Cheats.
    game.Play("tap Digit1\ntap Digit1\ntap Digit1\ntap Digit1\ntap Call");

    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        SCOPED_TRACE(rows[i].vehiclePath);
        // On the pavement of one block after another, facing its buildings.
        const Plot block = sites::kCity.Block(i % 6, 3 + i / 6);
        game.Play(fmt::format("goto {} 0.3 {}\nwait 0.5\ntap Cheats\nwait 0.1", block.Centre().x, block.minZ + 3));
        phone.DigitPress(rows[i].vehicleCode);
        phone.Call();
        // The last vehicle found is taken for the new one; the check of its name stops the test if
        // it is another.
        SceneObject& vehicle = Scenes::FindAll<Vehicle>().back()->Object();
        ASSERT_EQ(vehicle.name, rows[i].DisplayName());

        const SceneObject& player = GameController::Instance->vehicleInteraction->Object();
        EXPECT_LT(Distance(vehicle.Position(), player.Position()), 25);
        // Less than half a metre up means on the ground, not on a roof.
        EXPECT_LT(vehicle.Position().y, 0.5f);
        const Bounds solid = vehicle.GetComponent<Collider>()->WorldBounds();
        EXPECT_FALSE(Physics::CheckBox({solid.Centre()}, solid.Size() / 2.0f, {{layers::kBuilding, layers::kPlayer}}));
    }
    EXPECT_FALSE(game.trace.Saw("error *"));
}

TEST(CityPhone, WhileItIsOutTheDigitsDialAndTheWeaponsWait) {
    TestGame game({.preferences = R"({"IsCheatBtnUnlocked": 1})"});
    game.StartMode();
    game.Play("tap Cheats");
    const MobilePhone& phone = *Scenes::FindFirst<MobilePhone>();
    // The calling screen is put up as a failed call would leave it; closing and opening the phone
    // must bring back the keypad.
    phone.callScreen->SetActive(true);
    game.Play("tap CheatsClose\ntap Cheats\nkey 2\nwait 0.2");
    EXPECT_TRUE(phone.dailScreen->IsActive() && !phone.callScreen->IsActive()) << "it opens on its keypad";
    EXPECT_EQ(phone.inputField->text, "2");
    EXPECT_FALSE(game.trace.Saw("event Hand_Gun_Selected"));
    EXPECT_FALSE(Scenes::Find("Weapons"));

    // The same key picks the gun once the phone is away, which shows that the phone alone held it
    // back before.
    game.Play("tap CheatsClose\nkey 2\nexpect event Hand_Gun_Selected");
    EXPECT_TRUE(Scenes::Find("Weapons"));
}

/// The box round what is seen of a vehicle and what is solid of it, raised off the kerbs and stretched upwards.
Bounds Around(SceneObject& vehicle, float above) {
    Bounds all;
    for (const Ref<MeshRenderer>& renderer : vehicle.GetComponentsInChildren<MeshRenderer>()) {
        all.Include(renderer->WorldBounds());
    }
    // Set after the meshes are included, as it replaces their lowest point. For a vehicle at
    // height 0 with its top at 1.5 and 0.5 above, the box runs from 0.3 to 2.
    all.min.y = vehicle.Position().y + 0.3f;
    all.max.y += above;
    return all;
}

struct Blocked {
    const char* name;
    const char* code;
    Vec3 obstacle;  ///< Its size, standing on the spawn point or as high above it as it is tall.
    // It also decides how the obstacle is built: kProp makes a beam overhead, another layer a
    // block on the ground.
    int layer;
    float above;  ///< Metres over the vehicle that must be clear.
};

class DeliveryInTheWay : public testing::TestWithParam<Blocked> {};

INSTANTIATE_TEST_SUITE_P(
    CityPhone, DeliveryInTheWay,
    testing::Values(Blocked{"SaloonOnAVan", "1111", {2.6f, 2.5f, 5.4f}, layers::kVehicle, 0.5f},
                    Blocked{"HelicopterUnderTheLightsBeam", "4354", {14, 5.6f, 0.2f}, layers::kProp, 12}),
    [](const auto& row) { return row.param.name; });

TEST_P(DeliveryInTheWay, PutsTheVehicleBesideTheSpawnPointClearOfEverything) {
    TestGame game({.preferences = R"({"IsCheatBtnUnlocked": 1})"});
    game.StartMode();
    game.Play("tap Cheats\nwait 0.1");
    MobilePhone& phone = *Scenes::FindFirst<MobilePhone>();
    const Pose spot = phone.spawnPointsParent->Child(0).WorldPose();
    const Blocked blocked = GetParam();
    const bool overhead = blocked.layer == layers::kProp;
    const auto build = [&](SceneObject& obstacle) {
        obstacle.layer = blocked.layer;
        // Either way the top is at the obstacle's full height. The van fills 0 to 2.5 with its
        // centre at 1.25; the beam is 0.2 thick, so it is centred at 5.5 and leaves the ground
        // under it free.
        const float height = overhead ? 0.2f : blocked.obstacle.y;
        obstacle.AddComponent<Collider>(BoxShape{{blocked.obstacle.x, height, blocked.obstacle.z}},
                                        kUp * (blocked.obstacle.y - height / 2));
    };
    Instantiate({"InTheWay", build}, spot);

    phone.DigitPress(blocked.code);
    phone.Call();
    SceneObject& vehicle = Scenes::FindAll<Vehicle>().back()->Object();
    // More than a metre away shows that the vehicle gave way to the obstacle; the next two lines
    // keep it near the spot and at its level.
    EXPECT_GT(Distance(vehicle.Position(), spot.position), 1);
    EXPECT_LT(Distance(vehicle.Position(), spot.position), 16);
    EXPECT_LT(std::abs(vehicle.Position().y - spot.position.y), 0.5f);
    const Bounds room = Around(vehicle, blocked.above);
    const std::vector<Ref<Collider>> met =
        Physics::OverlapBox({room.Centre()}, room.Size() / 2.0f, {.ignore = &vehicle});
    // Each collider fails on its own, so that one run names everything in the way.
    for (const Ref<Collider>& collider : met) ADD_FAILURE() << "it meets " << collider->Object().name;
    game.Run(1);
    EXPECT_FALSE(game.trace.Saw("error *"));
}

/// On the pavements before diners, where lamps, palms, benches and walkers stand close together.
class DeliveryOnABusyPavement : public testing::TestWithParam<Vec2> {};

INSTANTIATE_TEST_SUITE_P(CityPhone, DeliveryOnABusyPavement,
                         testing::Values(Vec2{-7.5f, -126.7f}, Vec2{-8.5f, -118}, Vec2{12, -167}, Vec2{17, -167},
                                         Vec2{22, -167}, Vec2{27, -167}));

TEST_P(DeliveryOnABusyPavement, LandsTheHelicopterInViewWithNothingUnderItsRotor) {
    TestGame game({.preferences = R"({"IsCheatBtnUnlocked": 1})"});
    game.StartMode();
    game.Play(fmt::format("wait 3\ngoto {} 0.3 {}\nwait 1\ntap Cheats\nwait 0.5", GetParam().x, GetParam().y));
    MobilePhone& phone = *Scenes::FindFirst<MobilePhone>();
    phone.DigitPress("4354");
    phone.Call();
    SceneObject& helicopter = Scenes::FindAll<Vehicle>().back()->Object();
    ASSERT_EQ(helicopter.name, "Helicopter");

    // The rotor's disc is the widest part of it.
    const Bounds room = Around(helicopter, 12);
    // Guards the check below: without the rotor the box would be narrower, and could come out
    // clear for that reason alone.
    EXPECT_GT(room.Size().x, 8);
    for (const Ref<Collider>& collider :
         Physics::OverlapBox({room.Centre()}, room.Size() / 2.0f, {.ignore = &helicopter})) {
        const Vec3 at = collider->WorldBounds().Centre();
        ADD_FAILURE() << fmt::format("it meets {} of layer {} at ({:.1f}, {:.1f})", collider->Object().name,
                                     collider->Object().layer, at.x, at.z);
    }
    // Nothing is added above here, since 12 metres more would lift the centre by 6 and test a
    // point over the helicopter instead of its middle.
    EXPECT_GT(Camera::Main()->GetFrustum().DepthOf(Around(helicopter, 0).Centre()), 0) << "out of view";
}

}  // namespace
}  // namespace halvex
