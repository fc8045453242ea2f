/*
 * Turns an animator design, in which states and parameters are named by key, into a graph that
 * refers to them by index. `MakeGraph` checks the limits first, then resolves each layer, and
 * moves the rest of the design across last, since resolving still reads its parameters.
 * Transitions, which a design lists by layer, end up as exits on the states that they leave. A
 * broken rule throws `std::invalid_argument`, so the caller gets no graph.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <stdexcept>

namespace halvex {
namespace {

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::invalid_argument(complaint);
}

int Resolve(AnimatorKey parameter, const std::vector<AnimatorKey>& parameters) {
    const int place = AnimatorGraph::PlaceOf(parameter, parameters);
    Require(place >= 0, "An animator design uses a parameter that it lacks.");
    return place;
}

bool IsNamedBy(const AnimatorState& state, AnimatorKey name) {
    return state.name == name || state.machine == name;
}

AnimatorGraph::Exit ResolveExit(const Transition& transition, const AnimatorLayer& layer,
                                const AnimatorDesign& design) {
    // Of several states with the same name, the first is the target.
    const auto target = std::ranges::find(layer.states, transition.to, &AnimatorState::name);
    Require(target != layer.states.end(), "A transition leads to a state that its layer lacks.");
    for (const AnimatorKey from : transition.from) {
        Require(std::ranges::any_of(layer.states, [from](const auto& state) { return IsNamedBy(state, from); }),
                "A transition leaves a state that its layer lacks.");
    }

    AnimatorGraph::Exit exit{
        .to = static_cast<int>(target - layer.states.begin()), .fade = transition.fade, .after = transition.after};
    for (const Condition& condition : transition.when) {
        if (condition.test == Condition::Test::Triggered) {
            // Places 0 and 3 give the mask 1 | 8 = 9. `MakeGraph` has capped the triggers at 32,
            // so the shift stays within the mask.
            exit.triggers |= 1u << Resolve(condition.parameter, design.triggers);
        } else {
            exit.checks.push_back({Resolve(condition.parameter, design.values), condition.test, condition.value});
        }
    }
    return exit;
}

AnimatorGraph::Layer ResolveLayer(const AnimatorLayer& layer, const AnimatorDesign& design) {
    Require(!layer.states.empty(), "An animator layer needs a state.");
    AnimatorGraph::Layer resolved{.bones = layer.bones};
    for (const AnimatorState& state : layer.states) {
        Require(!state.clips.empty(), "An animator state needs a clip.");
        // Without a parameter the place is 0, which is also that of the first value, so only
        // `blendBy` and `turnBy` tell the two cases apart.
        resolved.states.push_back({state, state.blendBy ? Resolve(state.blendBy, design.values) : 0,
                                   state.turnBy ? Resolve(state.turnBy, design.values) : 0});
    }
    for (const Transition& transition : layer.transitions) {
        const AnimatorGraph::Exit exit = ResolveExit(transition, layer, design);
        for (AnimatorGraph::State& state : resolved.states) {
            const auto names = [&state](AnimatorKey from) { return IsNamedBy(state, from); };
            // An empty `from` stands for every state of the layer, the target itself included.
            // Exits keep the order of the design's transitions.
            if (!transition.from.empty() && std::ranges::none_of(transition.from, names)) continue;
            state.exits.push_back(exit);
            // One exit without a trigger is enough to clear this for the state.
            if (exit.triggers == 0) state.waitsForTrigger = false;
        }
    }
    return resolved;
}

}  // namespace

SharedGraph MakeGraph(AnimatorDesign design) {
    Require(design.skeleton.bones.size() <= kMaxSkeletonBones && design.values.size() <= kMaxAnimatorValues &&
                design.triggers.size() <= kMaxAnimatorTriggers && design.layers.size() <= kMaxAnimatorLayers,
            "An animator design has too many bones, parameters or layers.");
    Require(!design.layers.empty(), "An animator design needs a layer.");

    auto graph = std::make_shared<AnimatorGraph>();
    for (const AnimatorLayer& layer : design.layers) graph->layers.push_back(ResolveLayer(layer, design));
    graph->skeleton = std::move(design.skeleton);
    graph->values = std::move(design.values);
    graph->triggers = std::move(design.triggers);
    graph->hooks = std::move(design.hooks);
    return graph;
}

}  // namespace halvex
