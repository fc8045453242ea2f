#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/layer_mask.h"

namespace halvex::simulation {

/// Finds numbered things by where they are on the ground. The cells wrap round, so the world has no edge; a thing that
/// would cover very many of them is kept on a list that every search reads.
class HashGrid {
public:
    static constexpr float kCellSize = 8;  ///< Metres.

    void Insert(int id, int layer, const Bounds& bounds);
    void Remove(int id, const Bounds& bounds);
    void Move(int id, int layer, const Bounds& from, const Bounds& to);

    /// Visits everything on those layers that may reach into the bounds, some of it more than once.
    template <class Visitor>
    void Search(const Bounds& bounds, LayerMask layers, Visitor&& visit) const {
        const auto search = [&](const Bucket& bucket) {
            for (const Entry& entry : bucket) {
                if (layers.Contains(entry.layer)) visit(entry.id);
            }
        };
        search(large);
        Cells::Of(bounds).ForEach([&](int index) { search(buckets[index]); });
    }

private:
    static constexpr int kSide = 128;  ///< Cells; a power of two.

    struct Entry {
        std::int32_t id;
        std::int32_t layer;
    };
    using Bucket = std::vector<Entry>;

    struct Cells {
        int minX, minZ, maxX, maxZ;

        static Cells Of(const Bounds& bounds);
        bool IsLarge() const { return (maxX - minX + 1) * (maxZ - minZ + 1) > 256; }
        bool operator==(const Cells&) const = default;
        template <class Visitor>
        void ForEach(Visitor&& visit) const {
            for (int z = minZ; z <= maxZ; ++z) {
                for (int x = minX; x <= maxX; ++x) visit((z & (kSide - 1)) * kSide + (x & (kSide - 1)));
            }
        }
    };

    std::vector<Bucket> buckets{kSide * kSide};
    Bucket large;
};

}  // namespace halvex::simulation
