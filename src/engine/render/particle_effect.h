#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace halvex {

enum class ParticleShape {
    Puff,   ///< A soft-edged disc that the weather lights: smoke, dust, spray.
    Glow,   ///< A disc that adds light: fire, flashes.
    Spark,  ///< A bright streak along its motion.
    Chip,   ///< A tumbling hard-edged shard: debris, leaves, drops.
};

/// Each particle draws its own value between the two.
struct Between {
    float low = 0;
    float high = 0;
};

/// One kind of particle of an effect. They leave the effect's object and then move through the world on their own.
struct Emitter {
    ParticleShape shape = ParticleShape::Puff;
    int burst = 0;             ///< Particles at the start of a play.
    float rate = 0;            ///< Particles a second while it plays.
    Between life{0.6f, 1};     ///< Seconds.
    Between speed{1, 2};       ///< Metres a second.
    Between size{0.3f, 0.5f};  ///< Metres across at birth.
    float growth = 1;          ///< Its size at death, as a multiple of that.
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    Vec3 direction = kUp;  ///< In the object's space.
    float spread = 180;    ///< Degrees from `direction`; 180 is every way.
    Vec3 offset = kZero;   ///< Where they are born, in the object's space.
    float radius = 0;      ///< Metres round that.
    float gravity = 0;     ///< Metres a second squared, downwards; negative rises.
    float drag = 0;        ///< Per second.
};

struct Particle {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    float size = 0;
    float angle = 0;  ///< Radians.
    Color color;
};

/// Smoke, fire, sparks and spray, in game time. It only notes when and where particles were born, and works out the
/// rest when it is drawn. Deactivation clears it.
class ParticleEffect : public Component {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(std::vector<Emitter> emitters) : emitters(std::move(emitters)) {}

    std::vector<Emitter> emitters;
    float duration = 1;  ///< Seconds for which a play emits, unless it loops.
    bool looping = false;
    bool playOnEnable = true;

    /// Goes on after a pause, starts anew after a stop or the end, and does nothing while it plays.
    void Play();
    /// Emits no more until it plays again; the particles in the air live out their lives.
    void Pause();
    /// The same, but the next play starts anew.
    void Stop();
    /// Plays or pauses.
    void SetPlaying(bool playing) { playing ? Play() : Pause(); }
    bool IsPlaying() const { return state == State::Playing; }

    /// Adds the living particles of one emitter, as they are now.
    void Collect(int emitter, std::vector<Particle>& particles) const;

private:
    enum class State { Stopped, Playing, Paused };

    /// Particles that were born together.
    struct Brood {
        int emitter;
        int count;
        double time;
        Pose pose;
        std::uint32_t seed;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Burst();
    void Emit(int emitter, int count);

    State state = State::Stopped;
    float played = 0;  ///< Seconds.
    bool burstDue = false;
    std::vector<Brood> broods;
};

}  // namespace halvex
