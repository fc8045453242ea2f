// Frames of the real city, drawn as the game draws them, with no window (SDL's offscreen driver stands in).
#include "content/city/sites.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "support/pixels.h"
#include "support/test_game.h"

namespace halvex {
namespace {

TEST(Picture, FromTheQuayTheSkyFillsTheTopOfTheViewAndTheWaterItsFoot) {
    TestGame game;
    game.StartMode("Play");
    game.Run(1);
    // Level, and out to sea over the middle of the basin, before any boat has come near the quay.
    const Plot& basin = sites::kHarbourBasin;
    Camera::Main()->Object().SetPose({{basin.Centre().x + 20, 3, basin.maxZ + 3}, Yaw(180)});
    game.game.engine.Draw();

    // Thirty degrees up the sky is nearly the zenith's blue. Without the sky the top has the haze's colour, which
    // clears the frame; without the water the foot shows the dark floor of the basin.
    const Weather weather = Stage::Get().CurrentWeather();
    struct Case {
        const char* what;
        glm::ivec2 place;
        Vec3 color;
        float within;  ///< Of 255 a channel.
    };
    const Case cases[] = {
        {"sky", {300, 705}, Bytes(weather.zenith), 50},    {"sky", {480, 705}, Bytes(weather.zenith), 50},
        {"sky", {640, 705}, Bytes(weather.zenith), 50},    {"water", {500, 120}, Bytes(sites::kSeaColor), 30},
        {"water", {640, 60}, Bytes(sites::kSeaColor), 30}, {"water", {780, 150}, Bytes(sites::kSeaColor), 30},
    };
    for (const auto& [what, place, color, within] : cases) {
        const Vec3 seen = PixelAt(place);
        EXPECT_LT(Distance(seen, color), within)
            << what << " at " << place.x << ", " << place.y << " is " << seen.x << " " << seen.y << " " << seen.z;
    }
}

}  // namespace
}  // namespace halvex
