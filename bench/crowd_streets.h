#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include <benchmark/benchmark.h>

#include "content/city/street_plan.h"

namespace halvex {

/// The step that both crowds are timed over, in seconds, and how many of them pass first, for everybody to get going.
inline constexpr float kCrowdStep = 0.02f;
inline constexpr int kCrowdWarmUpSteps = 150;

/// A street plan with about 8 m of pavement for each walker.
inline StreetPlan PlanForCrowd(int walkers) {
    constexpr float kWalkersPerBlock = 4 * (StreetPlan::kPitch - 2 * StreetPlan::kWalkLine) / 8;
    const float blocks = std::max(static_cast<float>(walkers) / kWalkersPerBlock, 1.0f);
    const auto columns = static_cast<int>(std::sqrt(blocks));
    return {.columns = columns, .rows = static_cast<int>(std::lround(blocks / static_cast<float>(columns)))};
}

/// Shows that a crowd was on the move: its mean speed in metres a second, and the share of it that was walking.
inline void ReportSpeeds(benchmark::State& state, std::span<const float> speeds) {
    const auto count = static_cast<double>(speeds.size());
    const auto walking = std::ranges::count_if(speeds, [](float speed) { return speed > 0.5f; });
    state.counters["mean_speed"] = std::accumulate(speeds.begin(), speeds.end(), 0.0) / count;
    state.counters["walking"] = static_cast<double>(walking) / count;
}

}  // namespace halvex
