// The menu's picture of the city, drawn as the game draws it, with no window (SDL's offscreen driver stands in).
#include "content/city/sites.h"
#include "engine/render/camera.h"
#include "support/pixels.h"
#include "support/test_game.h"

namespace halvex {
namespace {

TEST(MenuBackdrop, HasTheHarbourWaterAsTheCityDoes) {
    TestGame test;
    test.Play("expect scene MainMenu\nwait 1");
    // The menu's camera, taken from the hero to the quay and looking level out over the middle of the basin. Without
    // the water the foot of the frame shows the floor of the basin.
    const Plot& basin = sites::kHarbourBasin;
    Camera::Main()->Object().SetPose({{basin.Centre().x + 20, 3, basin.maxZ + 3}, Yaw(180)});
    test.game.engine.Draw();

    // Ripples move the colour from place to place, so it is taken over a patch, clear of the menu's cards.
    Vec3 sum{0, 0, 0};
    int count = 0;
    for (int x = 700; x <= 1240; x += 60) {
        for (int y = 30; y <= 150; y += 30, ++count) sum += PixelAt({x, y});
    }
    const Vec3 seen = sum / static_cast<float>(count);
    EXPECT_LT(Distance(seen, Bytes(sites::kSeaColor)), 30)
        << "The foot of the frame is " << seen.x << " " << seen.y << " " << seen.z;
}

}  // namespace
}  // namespace halvex
