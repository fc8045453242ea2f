/*
 * Each toggle writes the store first and then reads it back for the picture and the mixer, so that
 * all three agree.
 */
#include "gameplay/flow/settings.h"

#include "gameplay/flow/save_data.h"

namespace halvex {

void Settings::OnCreate() {
    Show(*soundImage, SaveData::Sound());
    Show(*musicImage, SaveData::Music());
    // Delay reads the store again when it runs, so a toggle within the first 0.1 seconds is kept
    // and not overwritten.
    CallLater(0.1f, &Settings::Delay);
}

void Settings::Delay() {
    Apply(AudioMixer::kMusic, SaveData::Music());
    Apply(AudioMixer::kSound, SaveData::Sound());
}

void Settings::ToggleSound() {
    SaveData::SetSound(!SaveData::Sound());
    Show(*soundImage, SaveData::Sound());
    Apply(AudioMixer::kSound, SaveData::Sound());
}

void Settings::ToggleMusic() {
    SaveData::SetMusic(!SaveData::Music());
    Show(*musicImage, SaveData::Music());
    Apply(AudioMixer::kMusic, SaveData::Music());
}

void Settings::Show(Image& image, bool on) const {
    image.sprite = on ? onSprite : offSprite;
}

void Settings::Apply(std::string_view parameter, bool on) const {
    mixer->SetFloat(parameter, on ? 0 : AudioMixer::kSilence);
}

}  // namespace halvex
