#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace halvex {

/// What every shader knows of the frame. It is laid out as the block `Frame` in shaders.cpp.
struct FrameUniforms {
    glm::mat4 toClip{1};
    glm::mat4 toNearShadow{1};  ///< To the near shadow map, the left half of the shadow texture; z is the depth.
    Vec4 nearToFarScale{0};     ///< From there to the far map, the right half.
    Vec4 nearToFarOffset{0};
    Vec4 eye{0};  ///< w: seconds of game time.
    Vec4 towardsSun{0};
    Vec4 sunlight{0};
    Vec4 skyLight{0};
    Vec4 groundLight{0};
    Vec4 zenith{0};
    Vec4 horizon{0};
    Vec4 haze{0};  ///< x: 1 over the haze distance. y, z: the fade before the far clip, as y - z * depth.
};

/// Both take their uniform block from binding 0 and the shadow maps from texture unit 1. `defines` picks the variant.
std::unique_ptr<gl::Program> MakeMeshProgram(const std::string& defines);
std::unique_ptr<gl::Program> MakeParticleProgram();

}  // namespace halvex
