#pragma once

#include <filesystem>
#include <functional>

#include <glm/vec2.hpp>

#include "engine/render/gl.h"

namespace halvex {

/// Lets `draw` fill a framebuffer of that size, with the four samples that a window has on a GPU, and writes it as a
/// PNG. Throws when the file cannot be written.
void SaveScreenshot(const std::filesystem::path& file, const glm::ivec2& size, const std::function<void(GLuint)>& draw);

}  // namespace halvex
