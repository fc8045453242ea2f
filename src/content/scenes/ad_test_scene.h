#pragma once

namespace halvex {

/// A button for everything that the ad controller can do, and the latest log line. Only `--scene AdTest` leads here.
void BuildAdTestScene();

}  // namespace halvex
