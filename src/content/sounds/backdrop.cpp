#include "content/sounds/backdrop.h"

#include "engine/audio/audio_source.h"

namespace halvex {
namespace {

/// Gives `Settings` the time to apply a stored mute, so that no sound slips out.
class LateStart : public Component {
    void OnStart() override {
        CallLater(0.2f, [this] { GetComponent<AudioSource>()->Play(); });
    }
};

}  // namespace

SceneObject& AddSoundBackdrop(const AudioClip& clip, std::string_view group) {
    SceneObject& object = SceneObject::Create(std::string(group));
    auto& source = AddLoop(object, clip);
    source.group = group;
    source.spatial = false;
    object.AddComponent<LateStart>();
    return object;
}

}  // namespace halvex
