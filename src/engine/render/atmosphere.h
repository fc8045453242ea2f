#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace halvex {

/// Sun, sky and haze. The defaults are a warm afternoon.
struct Weather {
    float sunYaw = 232;                      ///< Degrees: the direction in which the sun stands.
    float sunElevation = 40;                 ///< Degrees above the horizon.
    Color sunlight{0.44f, 0.41f, 0.15f};     ///< Added to a face that looks at the sun.
    Color skyLight{0.74f, 0.75f, 0.92f};     ///< What a face that looks up gets in the shade.
    Color groundLight{0.73f, 0.66f, 0.65f};  ///< What a face that looks down gets.
    Color zenith = Color::Hex(0x3f8fdc);
    Color horizon = Color::Hex(0xf8e4cd);  ///< Also the colour of the haze.
    Color clouds = Color::Hex(0xfffaf0);
    float hazeDistance = 750;  ///< Metres at which haze has swallowed half of a thing's colour.

    bool operator==(const Weather&) const = default;
    Vec3 TowardsSun() const { return Euler(-sunElevation, sunYaw, 0) * kForward; }
};

/// A sickly dusk with thick haze.
inline constexpr Weather kGrimWeather{.sunElevation = 27,
                                      .sunlight{0.6f, 0.32f, 0.12f},
                                      .skyLight{0.43f, 0.56f, 0.6f},
                                      .groundLight{0.36f, 0.44f, 0.44f},
                                      .zenith = Color::Hex(0x141f2a),
                                      .horizon = Color::Hex(0x62755a),
                                      .clouds = Color::Hex(0x4c4a48),
                                      .hazeDistance = 85};

/// Sets the weather while it runs. Of several, the one enabled last holds; with none, the default weather does.
class Atmosphere : public Component {
public:
    explicit Atmosphere(const Weather& weather = {}) : weather(weather) {}

    Weather weather;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace halvex
