/*
 * Turns the present strength into a smoothly wandering rotation, sampled from Perlin noise over
 * time.
 */
#include "kits/combat/camera_shake.h"

#include "engine/scene/component.h"

namespace halvex {

Quat CameraShake::Wobble(float scale) const {
    constexpr float kWidestAngle = 5;  ///< Degrees.
    const auto time = static_cast<float>(std::fmod(Time::Now(), 100.0) * 22);
    const auto noise = [time](float row) { return PerlinNoise(time, row) * 2 - 1; };
    // Squared, so strength 0.5 leaves a quarter of the widest angle, 1.25 degrees.
    return Euler(Vec3{noise(0.5f), noise(7.5f), noise(13.5f)} * (kWidestAngle * strength * strength * scale));
}

}  // namespace halvex
