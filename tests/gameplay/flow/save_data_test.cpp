/*
 * Checks what SaveData stores in Preferences and what it merely works out when asked. Values go in
 * through its setters or straight into Preferences, and the keys are then looked up to see what
 * was really written. The last test follows the cash from SetCash to the label on show.
 */
#include "gameplay/flow/save_data.h"

#include "ads/ads_manager.h"
#include "engine/host/preferences.h"
#include "gameplay/flow/cash.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

TEST(SaveData, DefaultsAreReadAfreshAndNeverStored) {
    const TestEngine test;
    EXPECT_TRUE(SaveData::Music() && SaveData::Sound() && SaveData::IsFirstTime());
    EXPECT_FALSE(SaveData::IsAkUnlocked() || SaveData::IsSniperUnlocked() || SaveData::IsRocketUnlocked() ||
                 SaveData::IsCheatBtnUnlocked());
    EXPECT_EQ(SaveData::PowerUpCount(), 3);
    // The count follows at once from 3 to 7 because reading a default writes no key that could
    // hide the new value.
    AdsManager::RC_powerup_count = 7;
    EXPECT_EQ(SaveData::PowerUpCount(), 7);
    EXPECT_FALSE(Preferences::HasKey("PowerUpCount") || Preferences::HasKey("Music"));

    // A stored 2 counts as on, so the toggle must write 0. The fallback of -1 tells a stored 0
    // from a missing key.
    Preferences::SetInt("Music", 2);
    SaveData::SetMusic(!SaveData::Music());
    EXPECT_EQ(Preferences::GetInt("Music", -1), 0);
}

TEST(SaveData, OnlyAWholePositionIsRestoredAndDeletingProgressKeepsUnlocks) {
    TestEngine test;
    SceneObject& player = SceneObject::Create("Player");
    player.SetPosition({1, 2, 3});
    SaveData::SavePlayerPos(player);
    player.SetPosition(kZero);
    SaveData::GetPlayerPos(player);
    EXPECT_EQ(player.Position(), Vec3(1, 2, 3));

    // With one of the three keys gone, X and Y must not be applied alone.
    Preferences::DeleteKey("PlayerPosZ");
    player.SetPosition(kZero);
    SaveData::GetPlayerPos(player);
    EXPECT_EQ(player.Position(), kZero);

    SaveData::SetLevel(4);
    SaveData::SetValue("Quest", 1);
    SaveData::SetAkUnlocked(true);
    SaveData::DeleteProgress("Quest");
    for (const char* key : {"Quest", "Level", "PlayerPosX"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(SaveData::IsAkUnlocked());
}

TEST(SaveData, TheLatestCashLabelFollowsTheCashForAsLongAsItExists) {
    TestEngine test;
    const auto addLabel = [] {
        return SceneObject::Create("Label").AddComponent<Text>().Object().AddComponent<Cash>().cashText;
    };
    SaveData::SetCash(5);
    const Ref<Text> first = addLabel();
    const Ref<Text> second = addLabel();
    SaveData::SetCash(120);
    // The second label took over from the first, which therefore keeps the 5 it was given on
    // creation.
    EXPECT_EQ(first->text, "5");
    EXPECT_EQ(second->text, "120");

    // The new scene takes the labels with it, so this SetCash has no label left to write to and
    // must not log an error.
    test.LoadScene([] {});
    SaveData::SetCash(9);
    EXPECT_FALSE(test.trace.Saw("error *"));
}

}  // namespace
}  // namespace halvex
