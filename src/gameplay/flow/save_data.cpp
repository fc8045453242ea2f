/*
 * Reads and writes progress and settings directly in the Preferences store and keeps no copy of
 * its own, so each getter asks the store again. Flags go through the bool calls, numbers through
 * GetValue and SetValue, and the position through one float for each axis.
 */
#include "gameplay/flow/save_data.h"

#include "ads/ads_manager.h"
#include "engine/host/preferences.h"
#include "engine/scene/scene_object.h"

namespace halvex {
namespace {

// These strings are the names in the players' stores. If one is changed, the value stored under
// the old name is no longer found and the getter returns its default.
constexpr std::string_view kIsSniperUnlocked = "IsSniperUnlocked";
constexpr std::string_view kIsCheatBtnUnlocked = "IsCheatBtnUnlocked";
constexpr std::string_view kIsAkUnlocked = "IsAkUnlocked";
constexpr std::string_view kIsRocketUnlocked = "IsRocketUnlocked";
constexpr std::string_view kLevel = "Level";
constexpr std::string_view kPowerUpCount = "PowerUpCount";
constexpr std::string_view kTutorialCount = "TutorialCount";
constexpr std::string_view kVisionPowerUpCount = "VisionPowerUpCount";
constexpr std::string_view kIsFirstTime = "IsFirstTime";
constexpr std::string_view kMusic = "Music";
constexpr std::string_view kSound = "Sound";
constexpr std::string_view kCash = "Cash";
// The order must match the axis indices 0, 1 and 2 of Vec3.
constexpr std::string_view kPosition[] = {"PlayerPosX", "PlayerPosY", "PlayerPosZ"};

}  // namespace

bool SaveData::IsSniperUnlocked() {
    return Preferences::GetBool(kIsSniperUnlocked, false);
}
void SaveData::SetSniperUnlocked(bool value) {
    Preferences::SetBool(kIsSniperUnlocked, value);
}

bool SaveData::IsCheatBtnUnlocked() {
    return Preferences::GetBool(kIsCheatBtnUnlocked, false);
}
void SaveData::SetCheatBtnUnlocked(bool value) {
    Preferences::SetBool(kIsCheatBtnUnlocked, value);
}

bool SaveData::IsAkUnlocked() {
    return Preferences::GetBool(kIsAkUnlocked, false);
}
void SaveData::SetAkUnlocked(bool value) {
    Preferences::SetBool(kIsAkUnlocked, value);
}

bool SaveData::IsRocketUnlocked() {
    return Preferences::GetBool(kIsRocketUnlocked, false);
}
void SaveData::SetRocketUnlocked(bool value) {
    Preferences::SetBool(kIsRocketUnlocked, value);
}

int SaveData::Level() {
    return GetValue(kLevel, 0);
}
void SaveData::SetLevel(int value) {
    SetValue(kLevel, value);
}

int SaveData::PowerUpCount() {
    return GetValue(kPowerUpCount, AdsManager::RC_powerup_count);
}
void SaveData::SetPowerUpCount(int value) {
    SetValue(kPowerUpCount, value);
}

int SaveData::TutorialCount() {
    return GetValue(kTutorialCount, 0);
}
void SaveData::SetTutorialCount(int value) {
    SetValue(kTutorialCount, value);
}

int SaveData::VisionPowerUpCount() {
    // Starts from a fixed 3, where PowerUpCount starts from the remote configuration.
    return GetValue(kVisionPowerUpCount, 3);
}
void SaveData::SetVisionPowerUpCount(int value) {
    SetValue(kVisionPowerUpCount, value);
}

bool SaveData::IsFirstTime() {
    // Defaults to true, unlike the unlocks, so that a new store counts as a first run.
    return Preferences::GetBool(kIsFirstTime, true);
}
void SaveData::SetFirstTime(bool value) {
    Preferences::SetBool(kIsFirstTime, value);
}

bool SaveData::Music() {
    return Preferences::GetBool(kMusic, true);
}
void SaveData::SetMusic(bool value) {
    Preferences::SetBool(kMusic, value);
}

bool SaveData::Sound() {
    return Preferences::GetBool(kSound, true);
}
void SaveData::SetSound(bool value) {
    Preferences::SetBool(kSound, value);
}

int SaveData::Cash() {
    return GetValue(kCash, 0);
}
void SaveData::SetCash(int value) {
    SetValue(kCash, value);
    // Called after the write, so that a listener that reads Cash() gets the new amount.
    cashUpdater();
}

// Callers may pass keys of their own. One that equals a key above shares its value.
int SaveData::GetValue(std::string_view key, int fallback) {
    return Preferences::GetInt(key, fallback);
}
void SaveData::SetValue(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void SaveData::GetPlayerPos(SceneObject& player) {
    Vec3 position = kZero;
    for (int axis = 0; axis < 3; ++axis) {
        // The position is gathered in a local and applied only when all three keys exist. With X
        // and Y stored but no Z, the object stays where it was.
        if (!Preferences::HasKey(kPosition[axis])) return;
        position[axis] = Preferences::GetFloat(kPosition[axis]);
    }
    player.SetPosition(position);
}

void SaveData::SavePlayerPos(const SceneObject& player) {
    for (int axis = 0; axis < 3; ++axis) Preferences::SetFloat(kPosition[axis], player.Position()[axis]);
}

void SaveData::DeleteProgress(std::string_view id) {
    Preferences::DeleteKey(id);
    // This key and HasAxe have no accessor in this class, so the literals must match the strings
    // used wherever they are stored.
    Preferences::DeleteKey("KeysWeHave");
    for (const std::string_view key : kPosition) Preferences::DeleteKey(key);
    Preferences::DeleteKey("HasAxe");
    // Level() reads 0 from here on. Cash and the power-up counts are left alone.
    Preferences::DeleteKey(kLevel);
}

void SaveData::DeleteAllProgress() {
    // The static values of this run, such as currentGameMode, keep their contents, and cashUpdater
    // is not told.
    Preferences::DeleteAll();
}

}  // namespace halvex
