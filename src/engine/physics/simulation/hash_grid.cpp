#include "engine/physics/simulation/hash_grid.h"

#include <cmath>

namespace halvex::simulation {

HashGrid::Cells HashGrid::Cells::Of(const Bounds& bounds) {
    // The offset makes truncation round down on both sides of the origin. NaN would pass a clamp and then turn into
    // any integer at all, so it is put at the origin; and the far side never lies before the near one, so that the
    // count of cells cannot overflow.
    constexpr float kFar = 65536;
    const auto cell = [](float metres) {
        const float cells = metres / kCellSize;
        return static_cast<int>((std::isnan(cells) ? 0 : Clamp(cells, -kFar, kFar)) + kFar);
    };
    const auto last = [&cell](int first, float metres) { return std::clamp(cell(metres), first, first + kSide - 1); };
    const int minX = cell(bounds.min.x);
    const int minZ = cell(bounds.min.z);
    return {minX, minZ, last(minX, bounds.max.x), last(minZ, bounds.max.z)};
}

void HashGrid::Insert(int id, int layer, const Bounds& bounds) {
    const Cells cells = Cells::Of(bounds);
    if (cells.IsLarge()) return large.push_back({id, layer});
    cells.ForEach([&](int index) { buckets[index].push_back({id, layer}); });
}

void HashGrid::Remove(int id, const Bounds& bounds) {
    const auto remove = [id](Bucket& bucket) { std::erase_if(bucket, [id](Entry entry) { return entry.id == id; }); };
    const Cells cells = Cells::Of(bounds);
    if (cells.IsLarge()) return remove(large);
    cells.ForEach([&](int index) { remove(buckets[index]); });
}

void HashGrid::Move(int id, int layer, const Bounds& from, const Bounds& to) {
    if (Cells::Of(from) == Cells::Of(to)) return;
    Remove(id, from);
    Insert(id, layer, to);
}

}  // namespace halvex::simulation
