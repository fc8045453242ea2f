#include "engine/animation/animator.h"

#include <algorithm>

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

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorGraph> sharedGraph) : graph(std::move(sharedGraph)) {
    for (const HookPlacement& hook : graph->hooks) EnsureExtras().hooks.push_back(hook.make());
}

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

AnimatorKey Animator::CurrentState(int layer) const {
    return graph->layers.at(layer).states[layers[layer].front().state].name;
}

void Animator::OnEnable() {
    Animation::Get().Add(*this);
}

void Animator::OnDisable() {
    Animation::Get().Remove(*this);
    layers = {};
    triggers = 0;
    rootSpeed = 0;
    rootTurn = 0;
    entered = false;
}

// Hooks and callbacks are game code, which may deactivate the object at any point in here.
void Animator::Advance(float seconds) {
    const int layerCount = static_cast<int>(graph->layers.size());
    if (!std::exchange(entered, true)) {
        for (int layer = 0; layer < layerCount; ++layer) RunHooks(layer, -1, 0);
    }
    for (int layer = 0; layer < layerCount && IsRunning(); ++layer) TakeTransition(layer);
    if (!IsRunning()) return;
    triggers = 0;
    PlayMotion(seconds);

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
    Track& track = layers[layer];
    const int from = track.front().state;
    const AnimatorGraph::State& state = graph->layers[layer].states[from];
    if (state.waitsForTrigger && triggers == 0) return;

    const auto holds = [this](const AnimatorGraph::Check& check) { return Holds(check, values[check.value]); };
    for (const AnimatorGraph::Exit& exit : state.exits) {
        if ((exit.triggers & ~triggers) != 0 || track.front().progress < exit.after) continue;
        if (!std::ranges::all_of(exit.checks, holds)) continue;
        std::shift_right(track.begin(), track.end(), 1);
        track.back().fade = 0;
        track.front() = {.fade = exit.fade, .state = exit.to};
        return RunHooks(layer, from, exit.to);
    }
}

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

void Animator::PlayMotion(float seconds) {
    rootSpeed = 0;
    rootTurn = 0;
    for (std::size_t layer = 0; layer < graph->layers.size(); ++layer) {
        float share = layer == 0 ? 1 : 0;  // Of the root motion, for the playbacks that are still to come.
        for (Playback& playback : layers[layer]) {
            const AnimatorGraph::State& state = graph->layers[layer].states[playback.state];
            const AnimatorGraph::Mixture mix = state.MixtureAt(values[state.blendValue]);
            const bool moving = state.loops || playback.progress < 1;
            playback.time += seconds;
            playback.progress += seconds / Lerp(mix.low.seconds, mix.high.seconds, mix.weight);

            const float weight = share * playback.Weight();
            if (moving) rootSpeed += weight * Lerp(mix.low.speed, mix.high.speed, mix.weight);
            rootTurn += weight * state.turnRate * values[state.turnValue] * seconds;
            share -= weight;
            if (!playback.IsFading()) break;
        }
    }
}

}  // namespace halvex
