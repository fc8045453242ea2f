#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

namespace halvex {
namespace {

/// Slot 0 belongs to nobody, and its generation is not that of a default `Lifetime`.
constexpr std::uint32_t kNobody = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kNobody};
    std::vector<std::uint32_t> unused;
};

/// Never freed, so that references in static fields can be read until the process ends.
Slots& AllSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

const std::uint32_t* Lifetime::generations = &kNobody;

Tracked::Tracked() {
    ExpectMainThread("Tracked");
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Lifetime::generations = slots.generations.data();
    }
    lifetime.slot = slots.unused.back();
    lifetime.generation = slots.generations[lifetime.slot];
    slots.unused.pop_back();
}

void Tracked::Expire() {
    if (!lifetime.IsAlive()) return;
    Slots& slots = AllSlots();
    ++slots.generations[lifetime.slot];
    slots.unused.push_back(lifetime.slot);
}

void ThrowEmptyReference() {
    throw std::logic_error("An empty reference was used: its target was never set, or has been destroyed.");
}

}  // namespace halvex
