#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace halvex {

/// Takes collecting over from the engine, and collects only when the managed heap has grown.
class GarbageMemoryManager : public Component {
public:
    static constexpr std::int64_t kCollectAfterAllocating = 8 << 20;  ///< Bytes of growth that call for a step.
    static constexpr std::int64_t kHighWater = 128 << 20;             ///< Bytes above which every frame collects fully.

private:
    void OnStart() override { ManagedHeap::Get().automatic = false; }
    void OnUpdate() override;

    std::int64_t lastFrameMemory = 0;
    std::int64_t nextCollectAt = 0;
};

}  // namespace halvex
