#include "gameplay/cheats/cheats_panel.h"

#include "engine/ui/text.h"
#include "support/test_game.h"

namespace halvex {
namespace {

TEST(CheatsPanel, HidesOnlyTheLockedCodesThatWereNeverRevealed) {
    TestGame game({.preferences = R"({"IsCheatBtnUnlocked": 1, "4354": 1, "8265": 0})"});
    game.StartMode();
    game.Play("tap Cheats\nwait 0.5\ntap CheatsClose\nwait 0.5\ntap Cheats\nwait 0.5");

    const struct {
        int row;
        const char* name;
        std::string code;
    } rows[] = {{0, "Saloon", "1111"}, {2, "Roadster", "****"}, {3, "Helicopter", "4354"}, {4, "Tank", "****"}};
    for (const auto& expected : rows) {
        const SceneObject& bar = *Scenes::FindFirst<CheatsPanel>()->cheatBars.at(expected.row);
        EXPECT_EQ(bar.Child(0).GetComponent<Text>()->text, expected.name);
        EXPECT_EQ(bar.Child(1).GetComponent<Text>()->text, expected.code);
        EXPECT_EQ(bar.Child(1).Child(0).IsActive(), expected.code == "****") << expected.name;
    }

    // The list has been set up twice, and a tap still asks for one ad. None comes, so the code stays hidden.
    game.Play("tap Reveal2\nwait 1");
    EXPECT_EQ(game.trace.Count("event Rewarded_ad_7007_Unlocked"), 1);
    EXPECT_TRUE(Scenes::Find("Reveal2"));
}

}  // namespace
}  // namespace halvex
