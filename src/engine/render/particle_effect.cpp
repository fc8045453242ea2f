/*
 * Emits particles in groups and works out their state afresh whenever it is asked for. Emit stores
 * just a brood, with its count, time, pose and seed; Collect replays the seed and flies each
 * living particle through its whole age in one step. Changing an emitter therefore also changes
 * particles already in flight. The stage lists an effect only while it has broods, which Emit,
 * OnDisable and OnLateUpdate keep true between them.
 */
#include "engine/render/particle_effect.h"

#include <utility>

#include "engine/render/stage.h"

namespace halvex {
namespace {

float Draw(RandomStream& random, const Between& range) {
    return random.Range(range.low, range.high);
}

Vec3 DrawDirection(RandomStream& random, const Emitter& emitter) {
    // Drawing the cosine evenly spreads directions evenly over the cap, where drawing the angle
    // would crowd its middle. A spread of 60 degrees draws from 0.5 to 1.
    const float ahead = random.Range(std::cos(emitter.spread * kDegToRad), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    const float aside = std::sqrt(Clamp01(1 - ahead * ahead));
    return FromToRotation(kForward, emitter.direction) *
           Vec3(std::cos(around) * aside, std::sin(around) * aside, ahead);
}

/// Moves a particle on by `seconds` in one step: gravity and drag have a closed form.
void Fly(Particle& particle, const Emitter& emitter, float seconds) {
    const Vec3 pull = -kUp * emitter.gravity;
    // The general form below divides by the drag, so next to none is treated as a plain fall.
    if (emitter.drag < 0.01f) {
        particle.position += (particle.velocity + pull * (seconds / 2)) * seconds;
        particle.velocity += pull * seconds;
        return;
    }
    const Vec3 terminal = pull / emitter.drag;
    // The share of the gap to the terminal velocity that has closed. Gravity 10 and drag 2 tend to
    // a fall of 5 per second.
    const float lost = Approach(emitter.drag, seconds);
    particle.position += terminal * seconds + (particle.velocity - terminal) * (lost / emitter.drag);
    particle.velocity = Lerp(particle.velocity, terminal, lost);
}

}  // namespace

void ParticleEffect::Play() {
    // Resuming from a pause neither restarts the clock nor makes a new burst due.
    if (state == State::Stopped) {
        played = 0;
        burstDue = true;
    }
    state = State::Playing;
}

void ParticleEffect::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void ParticleEffect::Stop() {
    // Particles already out live on until their time is up or the effect is disabled.
    state = State::Stopped;
}

void ParticleEffect::Burst() {
    for (std::size_t i = 0; i < emitters.size(); ++i) Emit(static_cast<int>(i), emitters[i].burst);
}

void ParticleEffect::Emit(int emitter, int count) {
    if (count <= 0 || !IsRunning()) return;
    Stage& stage = Stage::Get();
    if (broods.empty()) stage.effects.push_back(this);
    broods.push_back({emitter, count, Time::Now(), Object().WorldPose(), stage.particleSeeds.Next()});
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Stop();
    if (!broods.empty()) std::erase(Stage::Get().effects, this);
    broods.clear();
}

// A play's burst waits until here, because an effect from a pool is switched on first and put in its place afterwards.
void ParticleEffect::OnLateUpdate() {
    const auto dead = [this](const Brood& brood) {
        return Time::Now() - brood.time > emitters.at(brood.emitter).life.high;
    };
    if (std::erase_if(broods, dead) > 0 && broods.empty()) std::erase(Stage::Get().effects, this);
    if (state != State::Playing) return;

    if (std::exchange(burstDue, false)) Burst();
    const float before = std::exchange(played, played + Time::Delta());
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const float rate = emitters[i].rate;
        // Rounding running totals carries fractions over. At a rate of 10 and 0.04 s a frame,
        // totals of 0.4, 0.8 and 1.2 round up to 1, 1 and 2, so the frames emit 1, 0 and 1.
        Emit(static_cast<int>(i), static_cast<int>(std::ceil(played * rate) - std::ceil(before * rate)));
    }
    if (!looping && played >= duration) Stop();
}

void ParticleEffect::Collect(int emitterIndex, std::vector<Particle>& particles) const {
    const Emitter& emitter = emitters.at(emitterIndex);
    for (const Brood& brood : broods) {
        if (brood.emitter != emitterIndex) continue;
        const auto age = static_cast<float>(Time::Now() - brood.time);
        RandomStream random(brood.seed);
        for (int i = 0; i < brood.count; ++i) {
            Particle particle;
            const Vec3 offset = emitter.offset + random.InsideUnitSphere() * emitter.radius;
            particle.position = brood.pose.position + brood.pose.rotation * offset;
            particle.velocity = brood.pose.rotation * DrawDirection(random, emitter);
            particle.velocity *= Draw(random, emitter.speed);
            const float life = Draw(random, emitter.life);
            const float size = Draw(random, emitter.size);
            const float spin = random.Range(-1.0f, 1.0f);
            // Comes after all the draws, so that a particle's death does not shift the random
            // numbers of those after it. It also keeps a life of 0 out of the divisions below.
            if (age >= life) continue;

            Fly(particle, emitter, age);
            particle.size = size * Lerp(1.0f, emitter.growth, age / life);
            particle.angle = spin * (kPi + age * (emitter.shape == ParticleShape::Chip ? 12.0f : 1.0f));
            particle.color = Mix(emitter.startColor, emitter.endColor, age / life);
            particles.push_back(particle);
        }
    }
}

}  // namespace halvex
