#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

/// What pedestrians and road traffic share: the cell grid, the waypoint base and path finding.
namespace halvex::Tarnel::UrbanSystem::Internal {

/// Names of the scene objects that hold authoring and play data.
struct UrbanSystemConstants {
    static constexpr std::string_view PARENT = "Tarnel";
    static constexpr std::string_view PACKAGE_NAME = "UrbanSystem";
    static constexpr std::string_view PLAY_HOLDER = "PlayModeData";
    static constexpr std::string_view EDITOR_HOLDER = "EditorData";
    static constexpr std::string_view EDITOR_TAG = "EditorOnly";  ///< On objects that must not reach play.
    static constexpr std::string_view OutWaypointEnding = "-Out";
    static constexpr std::string_view InWaypointEnding = "-In";
    static constexpr std::string_view LanesHolderName = "Lanes";
    static constexpr std::string_view LaneNamePrefix = "Lane_";
    static constexpr std::string_view WaypointNamePrefix = "Waypoint_";
    static constexpr std::string_view ConnectionEdgeName = "CConnect";
    static constexpr std::string_view ConnectionWaypointName = "Connector";
    static constexpr std::string_view Connect = "Connect";
};

/// A component that is looked up in the scene gives its qualified name as `T::kTypeName`.
struct UrbanSystemErrors {
    static constexpr std::string_view SceneDataIsNull = "Scene data is null.";
    static constexpr std::string_view SceneGridIsNull = "Scene grid is not set up correctly.";
    static constexpr std::string_view NoPathFindingWaypoints = "Path Finding Waypoints not found.";
    static constexpr std::string_view NullPathFindingData = "Path Finding data is null.";
    static constexpr std::string_view EmptyScene =
        "The scene seems empty. Please add some geometry inside the scene before setting up anything.";

    template <class T>
    static std::string TypeNotFound() {
        return std::string(T::kTypeName) + " could not be found.";
    }
    template <class T>
    static std::string MultipleComponentsOfTypeFound() {
        return "Multiple components of type " + std::string(T::kTypeName) + " exist in the scene.";
    }
    template <class T>
    static std::string ComponentAlreadyExistsOn(const std::string& name) {
        return std::string(T::kTypeName) + " component exists on: " + name;
    }
    static std::string ObjectNotFound(std::string_view path) { return "Object " + std::string(path) + " not found"; }
};

/// A position as log lines show it: "(1.00, 0.00, 2.50)".
std::string ToText(const Vec3& position);

}  // namespace halvex::Tarnel::UrbanSystem::Internal

namespace halvex::Tarnel {
namespace Urban = UrbanSystem::Internal;
}
