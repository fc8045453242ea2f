#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace halvex {

/// A loop that is heard from everywhere while its object is active: music, or the hum of a place.
SceneObject& AddSoundBackdrop(const AudioClip& clip, std::string_view group);

}  // namespace halvex
