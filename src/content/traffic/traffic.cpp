/*
 * Turns a street plan into the network that cars drive on. `AddTraffic` visits the junctions one
 * by one, finds the arms that lead to a neighbour, and has `LaneBuilder` lay a way through for
 * each pair of different arms. Streets between junctions are lanes of their own, created when
 * first needed and shared by the junctions at both ends. Lanes refer to each other by their index
 * in `traffic.lanes`, so entries must not be removed or reordered.
 */
#include "content/traffic/traffic.h"

#include <map>

#include "content/layers.h"
#include "content/models/vehicles/vehicles.h"
#include "content/sounds/sounds.h"
#include "content/traffic/traffic_lights.h"
#include "engine/audio/audio_source.h"
#include "traffic/junction.h"
#include "traffic/pedestrian_crossing.h"
#include "traffic/traffic_component.h"
#include "traffic/traffic_driver.h"

namespace halvex {
namespace {

// Also the mark of a way that goes straight on: `Connect` compares with it, so it must differ from
// `kTurnSpeed`.
constexpr float kStreetSpeed = 11;  ///< Metres a second.
constexpr float kTurnSpeed = 5.5f;

/// A junction's place in the plan, and one of its arms.
struct Arm {
    int column;
    int row;
    int index;  ///< Clockwise from north.

    /// The same street, seen from its other end.
    Arm FarEnd() const {
        // Steps east for north, east, south and west. Read one place further on, the same table
        // gives the steps north, so rows count northwards. The east arm of column 2, row 3 leads
        // to the west arm of column 3, row 3.
        constexpr std::array kEast{0, 1, 0, -1};
        return {column + kEast[index], row + kEast[(index + 1) % 4], (index + 2) % 4};
    }
    // At the plan's edge this asks for places outside it, such as column -1.
    bool IsIn(const StreetPlan& plan) const { return plan.HasJunction(FarEnd().column, FarEnd().row); }
    /// A point of the lane that leaves by this arm, or of the one that comes in by it.
    Vec3 Outbound(const StreetPlan& plan, float out) const { return At(plan, StreetPlan::kLaneOffset, out); }
    // Seen from the junction, the lane in lies to the left of the lane out, so cars keep to the
    // right.
    Vec3 Inbound(const StreetPlan& plan, float out) const { return At(plan, -StreetPlan::kLaneOffset, out); }
    // `right` and `out` are measured looking out along the arm; a quarter turn for each index
    // swings them round from north.
    Vec3 At(const StreetPlan& plan, float right, float out) const {
        return plan.Junction(column, row) + Yaw(90.0f * static_cast<float>(index)) * Vec3(right, 0, out);
    }
    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparisons for a pointer.
    auto operator<=>(const Arm&) const = default;
};

// The arms come in ascending order of index; a place without neighbours gives an empty list.
std::vector<Arm> ArmsOf(const StreetPlan& plan, int column, int row) {
    std::vector<Arm> arms;
    for (int index = 0; index < 4; ++index) {
        if (const Arm arm{column, row, index}; arm.IsIn(plan)) arms.push_back(arm);
    }
    return arms;
}

// Runs from stop line to stop line, where the street lanes end and begin. The two arms must
// differ, as a U-turn has no case here.
Lane WayThrough(const StreetPlan& plan, const Arm& entry, const Arm& exit) {
    const Vec3 start = entry.Inbound(plan, StreetPlan::kStopLine);
    const Vec3 end = exit.Outbound(plan, StreetPlan::kStopLine);
    if ((entry.index + 2) % 4 == exit.index) return {{start, end}, kStreetSpeed};

    // Straight over the zebra, and then a bend that keeps clear of the corner.
    constexpr float kBendStart = 7.5f;
    constexpr int kPieces = 8;
    // Coming in from the south (2), the exit to the right is east (1), and 1 + 1 = 2.
    const bool right = (exit.index + 1) % 4 == entry.index;
    const Vec3 from = entry.Inbound(plan, kBendStart);
    // The point where the lines of the two lanes cross: before the middle of the junction for a
    // right turn, beyond it for a left one.
    const Vec3 corner = entry.Inbound(plan, right ? StreetPlan::kLaneOffset : -StreetPlan::kLaneOffset);
    const Vec3 to = exit.Outbound(plan, kBendStart);
    std::vector<Vec3> points{start};
    for (int i = 0; i <= kPieces; ++i) {
        const float t = static_cast<float>(i) / kPieces;
        // Interpolating twice gives a quadratic curve that leaves `from` and reaches `to` along
        // the lanes, pulled towards `corner` without touching it. Eight pieces make nine points.
        points.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
    points.push_back(end);
    return {points, kTurnSpeed};
}

/// Builds the lanes, one junction after another.
class LaneBuilder {
public:
    // Keeps references to both, so the plan and the vector must outlive the builder.
    LaneBuilder(const StreetPlan& plan, std::vector<Lane>& lanes) : plan(plan), lanes(lanes) {}

    void Connect(Junction& junction, const Arm& entry, const Arm& exit) {
        Lane way = WayThrough(plan, entry, exit);
        way.junction = junction;
        way.entryArm = entry.index;
        way.exitArm = exit.index;
        way.next = {StreetOutOf(exit)};
        // The street that comes in by `entry` is the one that leaves its far end. Both calls of
        // `StreetOutOf` may append a lane, so they must come before the size is read below.
        const int approach = StreetOutOf(entry.FarEnd());
        // Listed twice, straight on is chosen twice as often as a turn.
        const int weight = way.speedLimit == kStreetSpeed ? 2 : 1;
        // The size is the index that the way gets on the next line; nothing may be appended in
        // between.
        lanes[approach].next.insert(lanes[approach].next.end(), weight, static_cast<int>(lanes.size()));
        lanes.push_back(std::move(way));
    }

private:
    int StreetOutOf(const Arm& arm) {
        // The size is read before the lane is appended and so is its index. If the arm is known
        // already, `try_emplace` changes nothing and the stored index is returned.
        const auto [entry, isNew] = streets.try_emplace(arm, static_cast<int>(lanes.size()));
        if (isNew) {
            lanes.push_back(
                {{arm.Outbound(plan, StreetPlan::kStopLine), arm.FarEnd().Inbound(plan, StreetPlan::kStopLine)},
                 kStreetSpeed});
        }
        return entry->second;
    }

    const StreetPlan& plan;
    std::vector<Lane>& lanes;
    // Indices of street lanes by the arm they leave from. The two directions of a street start at
    // different arms and so have separate entries.
    std::map<Arm, int> streets;
};

Junction& AddJunction(SceneObject& parent, const StreetPlan& plan, const std::vector<Arm>& arms,
                      const std::vector<Ref<PedestrianCrossing>>& crossings) {
    // `arms` must not be empty, since its first entry tells where the junction is.
    const int column = arms.front().column;
    const int row = arms.front().row;
    Junction& junction = parent.AddChild("Junction", plan.Junction(column, row)).AddComponent<Junction>();
    // Two arms are just a bend or a straight street and get no lights.
    junction.hasLights = arms.size() > 2;
    // About the time from one junction to the next, so that a car that gets one green light often gets another.
    junction.headStart = static_cast<float>((column + row) * 23 % 31);
    // Crossings are stored by arm, so their arm values must use the same clockwise numbering as
    // `Arm::index`.
    for (const Ref<PedestrianCrossing>& crossing : crossings) {
        if (crossing->column == column && crossing->row == row)
            junction.crossings[static_cast<int>(crossing->arm)] = crossing;
    }

    std::array<bool, 4> present{};
    for (const Arm& arm : arms) present[arm.index] = true;
    if (junction.hasLights) AddTrafficLights(junction, present);
    return junction;
}

Template WithDriver(const TrafficCarTemplate& design) {
    // The design is copied into the lambda, which may run long after the reference has gone.
    return {design.car.name, [design](SceneObject& car) {
                // The car has to be built first, because the wheels and brake lights are then
                // looked up among its parts by name.
                design.car.build(car);
                TrafficDriver& driver = car.AddComponent<TrafficDriver>();
                driver.length = design.length;
                driver.wheelRadius = design.wheelRadius;
                driver.wheels = car.Find(TrafficCarTemplate::kWheels);
                driver.brakeLights = car.Find(TrafficCarTemplate::kBrakeLights);
                driver.horn = &sounds::kHorn;
                driver.engine = AddLoop(car, sounds::kCarEngine, 0.13f);
                driver.engine->playOnEnable = true;
            }};
}

}  // namespace

TrafficComponent& AddTraffic(const StreetPlan& plan, const std::vector<Ref<PedestrianCrossing>>& crossings) {
    SceneObject& junctions = SceneObject::Create("Junctions");
    TrafficComponent& traffic = SceneObject::Create("Traffic").AddComponent<TrafficComponent>();
    traffic.scenery = layers::kScenery;
    traffic.obstacles = {layers::kPlayer, layers::kPedestrian, layers::kEnemy, layers::kVehicle};
    for (const TrafficCarTemplate& design : TrafficCarTemplates()) traffic.designs.push_back(WithDriver(design));

    // One builder serves the whole plan: its map is what lets a junction find the streets that an
    // earlier one has laid.
    LaneBuilder builder(plan, traffic.lanes);
    // The bounds are inclusive, as there is one more line of junctions than `rows` or `columns`.
    for (int row = 0; row <= plan.rows; ++row) {
        for (int column = 0; column <= plan.columns; ++column) {
            const std::vector<Arm> arms = ArmsOf(plan, column, row);
            Junction& junction = AddJunction(junctions, plan, arms, crossings);
            for (const Arm& entry : arms) {
                for (const Arm& exit : arms) {
                    // Order counts in a pair, so four arms give 12 ways, three give 6 and two give
                    // 2.
                    if (entry != exit) builder.Connect(junction, entry, exit);
                }
            }
        }
    }
    return traffic;
}

}  // namespace halvex
