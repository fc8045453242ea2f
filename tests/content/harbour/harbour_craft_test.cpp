/*
 * Puts the harbour's craft into a bare test engine and holds the sticks, to see that they answer,
 * rock and stay in the basin. The fixture gathers every rigid body under the harbour craft as the
 * scene loads, and the tests judge them by their poses alone.
 */
#include "content/harbour/harbour_craft.h"

#include <algorithm>

#include "content/city/sites.h"
#include "content/layers.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

// A plain test uses this fixture too, so nothing in it may call GetParam, which has a value only
// in the parameterised tests.
class HarbourCraft : public testing::TestWithParam<Vec2> {
protected:
    HarbourCraft() {
        layers::Install();
        test.LoadScene([this] { afloat = AddHarbourCraft().GetComponentsInChildren<Rigidbody>(); });
    }

    // Astray means outside the basin's plan, or more than 1.2 m above or below the water level, so
    // both sinking and being thrown up count.
    static bool IsAstray(const Ref<Rigidbody>& body) {
        const Vec3 place = body->Position();
        const Plot& basin = sites::kHarbourBasin;
        return place.x < basin.minX || place.x > basin.maxX || place.z < basin.minZ || place.z > basin.maxZ ||
               std::abs(place.y - sites::kWaterLevel) > 1.2f;
    }

    TestEngine test;
    std::vector<Ref<Rigidbody>> afloat;
};

TEST_F(HarbourCraft, EachAnswersTheSticksAndTheBoatsRock) {
    std::erase_if(afloat,
                  [](const auto& body) { return body->Object().name != "Boat" && body->Object().name != "Ship"; });
    ASSERT_EQ(afloat.size(), 4u);
    test.Run(2);
    std::vector<Pose> berths;
    for (const Ref<Rigidbody>& craft : afloat) berths.push_back(craft->Object().WorldPose());

    // Rocking is checked before the sticks are held, so that a lean from steering cannot pass for
    // it. Ships are exempt.
    for (const Ref<Rigidbody>& craft : afloat) {
        if (craft->Object().name == "Ship") continue;
        EXPECT_TRUE(test.RunUntil([&] { return Angle(craft->Object().Up(), kUp) > 1; }, 10));
    }
    Input::HoldAxis("Vertical", 1);
    Input::HoldAxis("Horizontal", 0.15f);
    test.Run(20);
    for (std::size_t i = 0; i < afloat.size(); ++i) {
        EXPECT_GT(Distance(afloat[i]->Position(), berths[i].position), 10) << i;
        EXPECT_GT(Angle(afloat[i]->Object().Right(), berths[i].rotation * kRight), 5) << i;
    }
}

using LongHarbourCraft = HarbourCraft;

TEST_P(LongHarbourCraft, AllAreAfloatInTheBasinThroughTenMinutesOfFullStick) {
    Input::HoldAxis("Horizontal", GetParam().x);
    Input::HoldAxis("Vertical", GetParam().y);
    EXPECT_FALSE(test.RunUntil([this] { return std::ranges::any_of(afloat, IsAstray); }, 600));
    EXPECT_EQ(test.trace.Count("error *"), 0);
}

INSTANTIATE_TEST_SUITE_P(, LongHarbourCraft, testing::Values(Vec2{0, 1}, Vec2{1, 1}, Vec2{-1, -1}));

}  // namespace
}  // namespace halvex
