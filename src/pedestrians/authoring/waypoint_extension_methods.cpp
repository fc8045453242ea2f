/*
 * Converts authored waypoints, which refer to each other by reference, into play waypoints that
 * refer to each other by index. Every function here first builds a table from a waypoint's address
 * to its place in `allWaypoints`, and then looks up the waypoint and its links in it. The table
 * lives only for that call, so indices are valid only for a list in the same order.
 */
#include "pedestrians/authoring/waypoint_extension_methods.h"

#include <unordered_map>

#include "engine/core/log.h"

namespace halvex::Tarnel::PedestrianSystem::Internal::WaypointExtensionMethods {
namespace {

/// The places of a list's waypoints, worked out once: a search for every link would cost the square of their number.
class Places {
public:
    explicit Places(const AuthoredWaypoints& all) {
        places.reserve(all.size());
        // If a waypoint is listed twice, the first place wins: at 2 and 5, it is found at 2.
        for (int i = 0; i < std::ssize(all); ++i) places.emplace(all[i].Get(), i);
    }

    // Goes by the object's address, so neither an equal name nor an equal position makes a match.
    int Of(const Urban::WaypointSettingsBase& waypoint) const {
        const auto found = places.find(&waypoint);
        if (found != places.end()) return found->second;
        Log::Error("{} not found in allWaypoints", waypoint.Object().name);
        return INVALID_WAYPOINT_INDEX;
    }

    template <class Settings>
    std::vector<int> OfAll(const std::vector<Ref<Settings>>& waypoints) const {
        // The result can be shorter than the input, so its positions need not match. With A at 0,
        // C at 2 and X not listed, {A, X, C} gives {0, 2} and logs one error for X.
        std::vector<int> indices;
        for (const Ref<Settings>& waypoint : waypoints) {
            if (const int index = Of(*waypoint); index != INVALID_WAYPOINT_INDEX) indices.push_back(index);
        }
        return indices;
    }

private:
    std::unordered_map<const Urban::WaypointSettingsBase*, int> places;
};

// The waypoint's own index is `INVALID_WAYPOINT_INDEX` if the list lacks it, while links that are
// lacking are dropped.
PedestrianWaypoint Convert(const PedestrianWaypointSettings& authored, const Places& places) {
    return {authored.Object().name,
            places.Of(authored),
            authored.Object().Position(),
            places.OfAll(authored.neighbors),
            places.OfAll(authored.prev),
            authored.AllowedPedestrians(),
            authored.Crossing(),
            authored.LaneWidth(),
            authored.Left(),
            authored.eventData,
            authored.triggerEvent};
}

}  // namespace

PedestrianWaypoint ToPlayWaypoint(const PedestrianWaypointSettings& editorWaypoint,
                                  const AuthoredWaypoints& allWaypoints) {
    // Builds the table of the whole list for a single waypoint; for several, `ToPlayWaypoints`
    // builds it once.
    return Convert(editorWaypoint, Places(allWaypoints));
}

std::vector<PedestrianWaypoint> ToPlayWaypoints(const AuthoredWaypoints& editorWaypoints,
                                                const AuthoredWaypoints& allWaypoints) {
    // Shared by all conversions below. The result keeps the order and the length of
    // `editorWaypoints`.
    const Places places(allWaypoints);
    std::vector<PedestrianWaypoint> waypoints;
    waypoints.reserve(editorWaypoints.size());
    for (const auto& authored : editorWaypoints) waypoints.push_back(Convert(*authored, places));
    return waypoints;
}

int ToListIndex(const Urban::WaypointSettingsBase& editorWaypoint, const AuthoredWaypoints& allWaypoints) {
    return Places(allWaypoints).Of(editorWaypoint);
}

std::vector<int> ToListIndex(const std::vector<Ref<Urban::WaypointSettingsBase>>& editorWaypoints,
                             const AuthoredWaypoints& allWaypoints) {
    return Places(allWaypoints).OfAll(editorWaypoints);
}

std::vector<int> ToListIndex(const AuthoredWaypoints& editorWaypoints, const AuthoredWaypoints& allWaypoints) {
    return Places(allWaypoints).OfAll(editorWaypoints);
}

}  // namespace halvex::Tarnel::PedestrianSystem::Internal::WaypointExtensionMethods
