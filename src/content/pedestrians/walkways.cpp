#include "content/pedestrians/walkways.h"

#include <array>

#include "pedestrians/authoring/waypoint_baker.h"
#include "traffic/pedestrian_crossing.h"
#include "urban/component_utilities.h"

namespace halvex {
namespace {

using namespace Tarnel::PedestrianSystem;
using namespace Tarnel::Urban::ComponentUtilities;
using Arm = PedestrianCrossing::Arm;

constexpr int kCellSize = 40;  ///< People are spawned in the camera's cell and the eight round it.
/// A pedestrian is put 0.1 above its waypoint and keeps that height, so this puts its soles on the ground.
constexpr float kFootLevel = -0.1f;
constexpr float kPavementLane = 2;
constexpr float kZebraLane = 2.4f;
constexpr int kPerSide = 16;  ///< Waypoints along one side of a block, about 4 m apart.

// A corner is cut at 45 degrees, and swings a little towards the kerb to keep the inner lane clear of the house.
constexpr float kCornerAlong = 9.7f;   ///< From the junction's centre, along the street.
constexpr float kCornerAcross = 7.4f;  ///< From the street's centre line.

/// From a street's centre line to its stop waypoints. People wait, or turn off the zebra, a metre short of those.
constexpr float kKerb = StreetPlan::kRoadHalfWidth + 0.6f;

class WalkwayAuthor {
public:
    explicit WalkwayAuthor(const StreetPlan& plan) : plan(plan) {}

    /// Blocks come first, row by row, so that a crossing finds their waypoints by counting.
    void AddBlock(int column, int row) {
        const auto first = static_cast<int>(waypoints.size());
        for (int side = 0; side < 4; ++side) AddSide(plan.Block(column, row).Centre(), side);
        for (int i = 0; i < 4 * kPerSide; ++i) Link(first + i, first + (i + 1) % (4 * kPerSide));
    }

    /// Over an arm of a junction, if that has a block on both sides.
    Ref<PedestrianCrossing> AddZebra(SceneObject& parent, int column, int row, Arm arm) {
        // The blocks round a junction, clockwise from the north-east one, which lies right of the north arm.
        const std::array<glm::ivec2, 4> blocks{
            {{column, row}, {column, row - 1}, {column - 1, row - 1}, {column - 1, row}}};
        const auto index = static_cast<int>(arm);
        const glm::ivec2 right = blocks[index];
        const glm::ivec2 left = blocks[(index + 3) % 4];
        if (!plan.HasBlock(right.x, right.y) || !plan.HasBlock(left.x, left.y)) return {};

        const Quat turn = Yaw(90.0f * static_cast<float>(index));
        const Vec3 middle = plan.Junction(column, row) + turn * kForward * StreetPlan::kCrossingOffset;
        const auto first = static_cast<int>(waypoints.size());
        for (const float across : {-kKerb, -kKerb / 3, kKerb / 3, kKerb}) {
            auto& waypoint = Add(middle + turn * kRight * across, turn * -kForward, kZebraLane);
            waypoint._inIntersection = true;
            waypoint._crossing = std::abs(across) < StreetPlan::kRoadHalfWidth;
        }
        const int last = first + 3;
        for (int i = first; i < last; ++i) Link(i, i + 1);
        // One link for each kerb: a second would close a loop that leads people straight back over the road.
        Link(OnSide(left, (index + 2) % 4, kPerSide - 1), first);
        Link(last, OnSide(right, index, 0));

        auto& crossing = parent.AddChild("Zebra", middle, turn).AddComponent<PedestrianCrossing>();
        crossing.column = column;
        crossing.row = row;
        crossing.arm = arm;
        crossing.stopWaypoints = {first, last};
        return crossing;
    }

    /// The authored objects have no place in play.
    void Bake(Tarnel::Urban::GridData& grid) {
        Internal::BakeWaypoints(waypoints, grid, true);
        holder.SetActive(false);
        holder.Destroy();
    }

private:
    /// Side 0 is a block's west side, walked northwards; the others follow clockwise, with the street on their left.
    void AddSide(const Vec3& blockCentre, int side) {
        constexpr float kHalf = StreetPlan::kPitch / 2;
        const Quat turn = Yaw(90.0f * static_cast<float>(side));
        for (int i = 0; i < kPerSide; ++i) {
            const float bend = i == 0 ? -22.5f : i == kPerSide - 1 ? 22.5f : 0;
            const float across = bend == 0 ? StreetPlan::kWalkLine : kCornerAcross;
            const float along =
                Lerp(kCornerAlong - kHalf, kHalf - kCornerAlong, static_cast<float>(i) / (kPerSide - 1));
            Add(blockCentre + turn * Vec3(across - kHalf, 0, along), turn * Yaw(bend) * -kRight, kPavementLane);
        }
    }

    int OnSide(glm::ivec2 block, int side, int step) const {
        return ((block.y * plan.columns + block.x) * 4 + side) * kPerSide + step;
    }

    Internal::PedestrianWaypointSettings& Add(const Vec3& position, const Vec3& left, float laneWidth) {
        const std::string name =
            std::string(Tarnel::Urban::UrbanSystemConstants::WaypointNamePrefix) + std::to_string(waypoints.size());
        SceneObject& object = holder.AddChild(name, position + kUp * kFootLevel);
        auto& waypoint = object.AddComponent<Internal::PedestrianWaypointSettings>();
        waypoint.position = object.Position();
        waypoint._allowedPedestrians = {PedestrianTypes::Normal};
        waypoint._left = left;
        waypoint._laneWidth = laneWidth;
        return *waypoints.emplace_back(waypoint);
    }

    void Link(int from, int to) {
        waypoints[from]->neighbors.emplace_back(waypoints[to]);
        waypoints[to]->prev.emplace_back(waypoints[from]);
    }

    const StreetPlan& plan;
    SceneObject& holder = GetOrCreateSceneObject(Internal::EditorWaypointsHolder, true);
    Internal::AuthoredWaypoints waypoints;
};

/// Two empty cells all round, so that a camera far outside the streets has nowhere to spawn anybody.
Tarnel::Urban::GridData& AddGrid(const StreetPlan& plan) {
    constexpr Vec3 kMargin{2 * kCellSize, 0, 2 * kCellSize};
    auto& grid = GetOrCreateSceneInstance<Tarnel::Urban::GridData>("UrbanSystem/PlayModeData", false);
    grid.Cover(plan.Junction(0, 0) - kMargin, plan.Junction(plan.columns, plan.rows) + kMargin, kCellSize);
    return grid;
}

}  // namespace

std::vector<Ref<PedestrianCrossing>> AddWalkways(const StreetPlan& plan) {
    WalkwayAuthor author(plan);
    for (int row = 0; row < plan.rows; ++row) {
        for (int column = 0; column < plan.columns; ++column) author.AddBlock(column, row);
    }

    SceneObject& zebras = SceneObject::Create("Zebras");
    std::vector<Ref<PedestrianCrossing>> crossings;
    for (int row = 0; row <= plan.rows; ++row) {
        for (int column = 0; column <= plan.columns; ++column) {
            for (const Arm arm : {Arm::North, Arm::East, Arm::South, Arm::West}) {
                if (const auto crossing = author.AddZebra(zebras, column, row, arm)) crossings.push_back(crossing);
            }
        }
    }
    author.Bake(AddGrid(plan));
    return crossings;
}

}  // namespace halvex
