#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace halvex {

class SceneObject;

enum class GameMode { Simple = 0, Zombie = 1, Stunt = 2 };

/// The player's stored progress and settings, and the few values that last for one run of the process. A value that
/// was never stored reads as its default, which is not written back.
class SaveData {
public:
    SaveData() = delete;

    static inline int zombieKilled = 0;
    static inline int npcKilled = 0;
    static inline int vehicleDestroyed = 0;
    static inline Callback<> cashUpdater;  ///< Told after every write of the cash.
    static inline GameMode currentGameMode = GameMode::Simple;
    static inline bool isFromMenu = false;  ///< A loading sequence has run.

    static bool IsSniperUnlocked();
    static void SetSniperUnlocked(bool value);
    static bool IsCheatBtnUnlocked();
    static void SetCheatBtnUnlocked(bool value);
    static bool IsAkUnlocked();
    static void SetAkUnlocked(bool value);
    static bool IsRocketUnlocked();
    static void SetRocketUnlocked(bool value);
    static int Level();
    static void SetLevel(int value);
    /// Until it is first stored, whatever the remote configuration grants at the moment.
    static int PowerUpCount();
    static void SetPowerUpCount(int value);
    static int TutorialCount();
    static void SetTutorialCount(int value);
    static int VisionPowerUpCount();
    static void SetVisionPowerUpCount(int value);
    static bool IsFirstTime();
    static void SetFirstTime(bool value);
    static bool Music();
    static void SetMusic(bool value);
    static bool Sound();
    static void SetSound(bool value);
    static int Cash();
    static void SetCash(int value);

    static int GetValue(std::string_view key, int fallback);
    static void SetValue(std::string_view key, int value);

    /// Moves the object to the stored position, if all of one is stored.
    static void GetPlayerPos(SceneObject& player);
    static void SavePlayerPos(const SceneObject& player);

    /// Forgets that key, the position and the level. Unlocks and settings stay.
    static void DeleteProgress(std::string_view id);
    /// Empties the whole store, the ads' keys included.
    static void DeleteAllProgress();
};

}  // namespace halvex
