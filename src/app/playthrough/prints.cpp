/*
 * Reads preferences, scene objects, labels and the time scale, and writes what it finds as trace
 * lines that open with `print` and the kind of answer, which a later `expect` can match. Patterns
 * go through ThingsNamed or NearestThing, so hidden objects are left out here by the same rule as
 * in other commands.
 */
#include "app/playthrough/prints.h"

#include <bit>
#include <stdexcept>

#include "app/playthrough/things.h"
#include "engine/core/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace halvex {

void PrintPreference(std::string_view key) {
    const Preferences::Value* value = Preferences::Find(key);
    const auto text = [](const auto& stored) { return fmt::format("{}", stored); };
    // The visitor formats whichever type is stored. A missing key prints `none`, so a script can
    // also check for its absence.
    Trace::Write(fmt::format("print pref {} {}", key, value ? std::visit(text, *value) : "none"));
}

void PrintCount(std::string_view pattern) {
    Trace::Write(fmt::format("print count {} {}", pattern, ThingsNamed(pattern).size()));
}

// Each match gets its own line under the object's name, not the pattern, and no match writes
// nothing.
void PrintPositions(std::string_view pattern) {
    for (const Ref<SceneObject>& thing : ThingsNamed(pattern)) {
        // Adding zero turns a rounded -0 into 0.
        const Vec3 at = glm::round(thing->Position() * 100.0f) / 100.0f + 0.0f;
        Trace::Write(fmt::format("print position {} {:.2f} {:.2f} {:.2f}", thing->name, at.x, at.y, at.z));
    }
}

void PrintText(std::string_view pattern) {
    for (const Ref<Text>& label : NearestThing(pattern).GetComponentsInChildren<Text>()) {
        if (label->Object().IsActiveInHierarchy())
            return Trace::Write(fmt::format("print text {} {}", pattern, label->text));
    }
    throw std::runtime_error("it shows no text");
}

void PrintTimeScale() {
    Trace::Write(fmt::format("print timescale {}", Time::Scale()));
}

void PrintHash() {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, a float at a time.
    Scenes::Visit([&hash](const SceneObject& object) {
        if (!object.IsActiveInHierarchy()) return;
        const auto& [p, q] = object.WorldPose();
        for (const float number : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) {
            // Each step builds on the last, so the order of the visit counts as well as the poses.
            hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001b3;
        }
    });
    Trace::Write(fmt::format("print hash {:016x}", hash));
}

}  // namespace halvex
