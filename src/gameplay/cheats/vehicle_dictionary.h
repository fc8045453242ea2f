#pragma once

#include <string>

namespace halvex {

/// One row of a table of cheat codes.
struct VehicleDictionary {
    std::string vehicleCode;  ///< What is dialled, compared exactly.
    std::string vehiclePath;  ///< The resource path of the vehicle's template.

    /// The last segment of the path.
    std::string DisplayName() const { return vehiclePath.substr(vehiclePath.rfind('/') + 1); }
};

}  // namespace halvex
