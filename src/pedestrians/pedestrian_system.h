#pragma once

#include <limits>
#include <string_view>

#include "urban/urban_system.h"

/// People who walk a waypoint graph around the cameras. `API` and `Events` are the way in and out.
namespace halvex::Tarnel::PedestrianSystem {

enum class PedestrianTypes { Normal };

/// The kind of thing that a pedestrian has touched.
enum class ObstacleTypes { Player, DynamicObject, StaticObject, Pedestrian };

namespace Internal {

inline namespace PedestrianSystemConstants {

inline constexpr int INVALID_WAYPOINT_INDEX = std::numeric_limits<int>::min();
inline constexpr int INVALID_PEDESTRIAN_INDEX = std::numeric_limits<int>::min();
inline constexpr Vec3 INVALID_WAYPOINT_POSITION{std::numeric_limits<float>::infinity()};

inline constexpr std::string_view PACKAGE_NAME = "PedestrianSystem";
/// The object that holds the modules record and the path-finding data.
inline constexpr std::string_view PlayHolder = "PedestrianSystem/PlayModeData";
/// The resource path of the `LayerSetup`.
inline constexpr std::string_view LayerSetupData = "PedestrianLayerSetupData";
inline constexpr std::string_view PedestriansHolderName = "PedestriansHolder";
inline constexpr std::string_view AnimatorSpeedID = "Speed";
inline constexpr std::string_view AnimatorAngleID = "Angle";

inline constexpr std::string_view EditorWaypointsHolder = "PedestrianSystem/EditorData/EditorWaypoints";
inline constexpr std::string_view EditorConnectionsHolder = "PedestrianSystem/EditorData/EditorConnections";
inline constexpr std::string_view PathName = "Path";

}  // namespace PedestrianSystemConstants

struct PedestrianSystemErrors {
    static constexpr std::string_view FatalError = "Pedestrian System will not work";
    static constexpr std::string_view NullWaypointData = "Waypoints data is null";
    static constexpr std::string_view NoWaypointsFound = "No waypoints found";
    static constexpr std::string_view LayersNotConfigured =
        "Layers are not configured. Go to Tools->Tarnel->Pedestrian System->Scene Setup->Layer Setup";
    static constexpr std::string_view NoPedestrians = "The number of pedestrians must be greater than 0.";
    static constexpr std::string_view NoPathFindingWaypoints = "PathFindng not enabled.";
    static constexpr std::string_view NullPathFindingData = "Path Finding data is null.";
    static constexpr std::string_view NoCamera = "The Pedestrian System needs at least one camera, and no empty one.";
    static constexpr std::string_view AlreadyInitialized = "The Pedestrian System is already initialized.";
    static constexpr std::string_view EmptyPool =
        "The pedestrian pool is empty. At least one valid pedestrian object must be added.";
};

}  // namespace Internal
}  // namespace halvex::Tarnel::PedestrianSystem
