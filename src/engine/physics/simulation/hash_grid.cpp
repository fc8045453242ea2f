#include "engine/physics/simulation/hash_grid.h"

namespace halvex::simulation {

HashGrid::Cells HashGrid::Cells::Of(const Bounds& bounds) {
    // The offset makes truncation round down on both sides of the origin.
    constexpr float kFar = 65536;
    const auto cell = [](float metres) { return static_cast<int>(Clamp(metres / kCellSize, -kFar, kFar) + kFar); };
    const int minX = cell(bounds.min.x);
    const int minZ = cell(bounds.min.z);
    return {minX, minZ, std::min(cell(bounds.max.x), minX + kSide - 1), std::min(cell(bounds.max.z), minZ + kSide - 1)};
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
