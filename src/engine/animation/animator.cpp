/*
 * Keeps a short track of playbacks for each layer, the current state in front and those it is
 * fading from behind, and steps it once a frame. Setters leave floats and trigger bits, which the
 * next `Advance` tests against the exits of each current state. An exit that is taken pushes a new
 * playback and calls the hooks. The playbacks then move on and mix their root motion, which has to
 * be known before the object is moved. Goals and sockets come last, when the object has its new
 * pose.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/animation/animator_extras.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/log.h"

namespace halvex {
namespace {

bool Holds(const AnimatorGraph::Check& check, float value) {
    switch (check.test) {
        case Condition::Test::Differs: return value != check.against;
        case Condition::Test::Above: return value > check.against;
        case Condition::Test::Below: return value < check.against;
        default: return value == check.against;
    }
}

int FindParameter(const Animator& animator, AnimatorKey name, const std::vector<AnimatorKey>& parameters) {
    const int place = AnimatorGraph::PlaceOf(name, parameters);
    if (place < 0) [[unlikely]] {
        Log::Warning("The animator of {} has no such parameter.", animator.Object().name);
    }
    return place;
}

/// Of the mixture at that value. Apart, as most frames find it known already.
[[gnu::noinline]] std::pair<float, float> PeriodAndPace(const AnimatorGraph::State& state, float blend) {
    // The clips share one progress, so their lengths are mixed as well: 1 s and 0.6 s at a weight
    // of 0.25 give a period of 0.9 s.
    const AnimatorGraph::Mixture mix = state.MixtureAt(blend);
    return {Lerp(mix.low.seconds, mix.high.seconds, mix.weight), Lerp(mix.low.speed, mix.high.speed, mix.weight)};
}

}  // namespace

// `LayerAt` takes any index but 0 for the second layer, so a higher limit needs more storage
// first.
static_assert(kMaxAnimatorLayers == 2, "The animator keeps one layer of its own and one with its extras.");

Animator::Animator(std::shared_ptr<const AnimatorGraph> sharedGraph) : graph(std::move(sharedGraph)) {
    // `SecondLayer` follows `extras` without a check, so they must exist before anything asks for
    // that layer. Hooks are made in the graph's order, as `RunHooks` pairs the two lists by index.
    if (graph->layers.size() > 1) EnsureExtras();
    for (const HookPlacement& hook : graph->hooks) EnsureExtras().hooks.push_back(hook.make());
}

// Defined here because `Extras` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Animator::~Animator() = default;

Animator::Extras& Animator::EnsureExtras() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
}

void Animator::SetFloat(AnimatorKey name, float value) {
    const int place = FindParameter(*this, name, graph->values);
    if (place >= 0) values[place] = value;
}

float Animator::GetFloat(AnimatorKey name) const {
    const int place = FindParameter(*this, name, graph->values);
    return place >= 0 ? values[place] : 0;
}

int Animator::PlaceOf(AnimatorKey name) const {
    return AnimatorGraph::PlaceOf(name, graph->values);
}

void Animator::SetTrigger(AnimatorKey name) {
    const int place = FindParameter(*this, name, graph->triggers);
    if (place >= 0) triggers |= 1u << place;
}

Animator::Layer& Animator::SecondLayer() const {
    return extras->second;
}

AnimatorKey Animator::CurrentState(int layer) const {
    return graph->layers.at(layer).states[LayerAt(layer).track.front().state].name;
}

// A layer that the graph lacks has stood still from the start.
float Animator::StateProgress(int layer) const {
    // Checked before `LayerAt`, which would turn a wrong index into the second layer.
    if (layer < 0 || layer >= kMaxAnimatorLayers) throw std::out_of_range("An animator has no such layer.");
    return layer < std::ssize(graph->layers) ? LayerAt(layer).track.front().progress : 0;
}

void Animator::OnEnable() {
    Animation::Get().Add(*this);
}

void Animator::OnDisable() {
    Animation::Get().Remove(*this);
    first = {};
    if (extras) extras->second = {};
    triggers = 0;
    rootSpeed = 0;
    // The next `Advance` then enters the first states again, with their hooks.
    entered = false;
}

// Hooks and callbacks are game code, which may deactivate the object at any point in here.
void Animator::Advance(float seconds) {
    const int layerCount = static_cast<int>(graph->layers.size());
    // Set before the hooks run: if one deactivates the object, `OnDisable` clears it again, and
    // that must not be overwritten.
    if (!std::exchange(entered, true)) {
        for (int layer = 0; layer < layerCount; ++layer) RunHooks(layer, -1, 0);
    }
    for (int layer = 0; layer < layerCount && IsRunning(); ++layer) {
        // Most frames of most animators have no trigger, and a state that only a trigger leaves is then left alone.
        if (triggers != 0 || !graph->layers[layer].states[LayerAt(layer).track.front().state].waitsForTrigger) {
            TakeTransition(layer);
        }
    }
    if (!IsRunning()) return;
    // Cleared only after the loop, so one trigger can move both layers in the same frame.
    triggers = 0;
    const float rootTurn = PlayMotion(seconds);

    SceneObject& body = Object();
    const bool takenOver = body.Wants(Message::RootMotion) && body.SendRootMotion();
    if (!takenOver && (rootSpeed != 0 || rootTurn != 0)) {
        // A step along the object's own forward is the same in its parent's space, which spares two conversions.
        const Quat& facing = body.LocalRotation();
        body.SetLocalPose({body.LocalPosition() + facing * (kForward * (rootSpeed * seconds)),
                           rootTurn == 0 ? facing : facing * Yaw(rootTurn)});
    }
    if (body.Wants(Message::InverseKinematics)) body.SendInverseKinematics();
    if (extras) MoveSockets();
}

void Animator::TakeTransition(int layer) {
    Layer& kept = LayerAt(layer);
    Track& track = kept.track;
    const int from = track.front().state;
    const AnimatorGraph::State& state = graph->layers[layer].states[from];
    if (state.waitsForTrigger && triggers == 0) return;

    const auto holds = [this](const AnimatorGraph::Check& check) { return Holds(check, values[check.value]); };
    for (const AnimatorGraph::Exit& exit : state.exits) {
        // Each trigger that the exit asks for must be set: wanted 0b110 with 0b010 set leaves
        // 0b100, and the exit is passed over. Progress is not wrapped, so `after` stays met in
        // later loops.
        if ((exit.triggers & ~triggers) != 0 || track.front().progress < exit.after) continue;
        if (!std::ranges::all_of(exit.checks, holds)) continue;
        // The oldest playback drops off the end, so a third fade in quick succession forgets the
        // first state.
        std::shift_right(track.begin(), track.end(), 1);
        // Nothing lies behind the last one, so without a fade it takes the whole remaining share.
        track.back().fade = 0;
        track.front() = {.fade = exit.fade, .state = exit.to};
        // The bits identify only a value, not a state. A new state blended by the same value would
        // otherwise pass for known and keep the old period and pace.
        kept.mixed = {};
        // Last, since a hook may deactivate the object and thereby reset the track. Even
        // `OnStateExit` already finds the new state current.
        return RunHooks(layer, from, exit.to);
    }
}

// A `from` of -1 means that the layer is starting, so nothing is left. A move within one machine
// skips `OnStateMachineEnter`, though hooks on that machine still hear the exit and the enter.
void Animator::RunHooks(int layer, int from, int to) {
    const auto run = [this](AnimatorKey state, AnimatorKey machine, void (StateHook::*call)(Animator&)) {
        for (std::size_t i = 0; i < graph->hooks.size() && IsRunning(); ++i) {
            const AnimatorKey on = graph->hooks[i].on;
            if (on == state || on == machine) Guarded([&] { (*extras->hooks[i].*call)(*this); });
        }
    };
    const std::vector<AnimatorGraph::State>& states = graph->layers[layer].states;
    const AnimatorState& next = states[to];
    if (from >= 0) run(states[from].name, states[from].machine, &StateHook::OnStateExit);
    if (from < 0 || states[from].machine != next.machine) run({}, next.machine, &StateHook::OnStateMachineEnter);
    run(next.name, next.machine, &StateHook::OnStateEnter);
}

// A crowd walks at a steady pace, so the mixture of each current state is worked out again only when the value that it
// is blended by changes. The bits are compared, so that the answer is the one that working it out would give.
float Animator::PlayMotion(float seconds) {
    rootSpeed = 0;
    float rootTurn = 0;
    for (std::size_t layer = 0; layer < graph->layers.size(); ++layer) {
        const std::vector<AnimatorGraph::State>& states = graph->layers[layer].states;
        Layer& kept = LayerAt(static_cast<int>(layer));
        float share = layer == 0 ? 1 : 0;  // Of the root motion, for the playbacks that are still to come.
        for (std::size_t depth = 0; depth < kept.track.size(); ++depth) {
            Playback& playback = kept.track[depth];
            const AnimatorGraph::State& state = states[playback.state];
            const float blend = values[state.blendValue];
            const auto bits = std::bit_cast<std::uint32_t>(blend);
            Mixed gait = kept.mixed;
            if (depth > 0 || bits != gait.blendBits || bits == Mixed::kNone) {
                const auto [period, pace] = PeriodAndPace(state, blend);
                gait = {.blendBits = bits, .period = period, .pace = pace};
                if (depth == 0) kept.mixed = gait;
            }
            // Read before progress moves on, so a clip that ends within this frame still gives its
            // speed for all of it.
            const bool moving = state.loops || playback.progress < 1;
            playback.time += seconds;
            playback.progress += seconds / gait.period;

            // Half way through a fade the front takes 0.5 and leaves 0.5. If the next is not
            // fading it takes the rest, so paces of 2 and 1 give 1.5.
            const float weight = share * playback.Weight();
            if (moving) rootSpeed += weight * gait.pace;
            rootTurn += weight * state.turnRate * values[state.turnValue] * seconds;
            share -= weight;
            // Those behind a playback that has fully taken over have no share left, and stand
            // still from here on.
            if (!playback.IsFading()) break;
        }
    }
    return rootTurn;
}

}  // namespace halvex
