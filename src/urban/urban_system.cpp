/*
 * Formats positions as text with two decimals, so smaller differences between points do not show.
 */
#include "urban/urban_system.h"

#include <fmt/core.h>

namespace halvex::Tarnel::UrbanSystem::Internal {

std::string ToText(const Vec3& position) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}  // namespace halvex::Tarnel::UrbanSystem::Internal
