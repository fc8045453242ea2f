#pragma once

#include <string>

namespace halvex {

/// The title, and the objects for ads and analytics that last for the whole run. After three seconds it opens
/// `firstScene`.
void BuildBootScene(const std::string& firstScene);

}  // namespace halvex
