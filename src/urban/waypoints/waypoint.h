#pragma once

#include <string>
#include <vector>

#include "urban/urban_system.h"

namespace halvex::Tarnel::UrbanSystem::Internal {

/// A node of a graph that agents follow. Waypoints name each other by their places in one array.
class Waypoint {
public:
    Waypoint(std::string name, int listIndex, const Vec3& position, std::vector<int> neighbors, std::vector<int> prev)
        : _neighbors(std::move(neighbors)),
          _prev(std::move(prev)),
          _position(position),
          _name(std::move(name)),
          _listIndex(listIndex) {}

    /// Where one may go next.
    const std::vector<int>& Neighbors() const { return _neighbors; }
    /// The waypoints that lead here.
    const std::vector<int>& Prev() const { return _prev; }
    const Vec3& Position() const { return _position; }
    const std::string& Name() const { return _name; }
    int ListIndex() const { return _listIndex; }
    /// Nobody is routed through it or spawned on it.
    bool TemporaryDisabled() const { return _temporaryDisabled; }
    void SetTemporaryDisabled(bool value) { _temporaryDisabled = value; }

private:
    std::vector<int> _neighbors;
    std::vector<int> _prev;
    Vec3 _position;
    std::string _name;
    int _listIndex;
    bool _temporaryDisabled = false;
};

}  // namespace halvex::Tarnel::UrbanSystem::Internal
