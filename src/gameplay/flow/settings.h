#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/ui/image.h"

namespace halvex {

/// Music and sound on or off: stored, shown, and applied to the mixer.
class Settings : public Component {
public:
    Ref<AudioMixer> mixer;
    Sprite onSprite;
    Sprite offSprite;
    Ref<Image> soundImage;
    Ref<Image> musicImage;

    void ToggleSound();
    void ToggleMusic();

private:
    void OnCreate() override;

    void Delay();
    void Show(Image& image, bool on) const;
    void Apply(std::string_view parameter, bool on) const;
};

}  // namespace halvex
