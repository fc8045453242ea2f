/*
 * Checks the rating dialogs from opening to closing by tapping their controls by name. The fixture
 * registers the dialogs and boots, and OpenDialog() then prompts for a rating through the
 * controller. What a rating led to is read from the trace, the time scale and whether the menu is
 * still due.
 */
#include <algorithm>

#include "ads/ads_test.h"
#include "ads/rating/native_android_rate_dialog_listener.h"
#include "ads/testing/plugin_callbacks_test.h"
#include "content/screens/rating_dialogs.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace halvex {
namespace {

class Rating : public AdsTest {
protected:
    Rating() {
        RegisterRatingDialogs();
        Boot();
    }

    // The dialog is looked up a frame after the prompt, and the result is dereferenced, so a
    // prompt that opens nothing would crash the test.
    NativeAndroidRateDialogListener& OpenDialog() {
        Controller().PromptRateMenu(false);
        RunFrames(1);
        return *Scenes::FindFirst<NativeAndroidRateDialogListener>();
    }
};

// The names count from 0, so tapping "2" lights three stars. The final panel opens at "3". Going
// back to "0" before rating leaves the menu due for another time.
TEST_F(Rating, StarsLightUpToTheChosenOneAndTheLastChoiceDecides) {
    const NativeAndroidRateDialogListener& dialog = OpenDialog();
    const auto lit = [&dialog] {
        return std::ranges::count_if(dialog.stars,
                                     [&](const Ref<Image>& star) { return star->sprite == dialog.activeStar; });
    };
    EXPECT_FALSE(dialog.rateButton->interactable);
    ASSERT_TRUE(Tap("2"));
    EXPECT_EQ(lit(), 3);
    EXPECT_FALSE(dialog.finalPanel->IsActive());
    ASSERT_TRUE(Tap("3"));
    EXPECT_TRUE(dialog.finalPanel->IsActive());
    ASSERT_TRUE(Tap("0"));
    EXPECT_EQ(lit(), 1);
    ASSERT_TRUE(Tap("Rate"));
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
}

// The whole name has to be a number; the leading 4 is not enough.
TEST_F(Rating, AStarWithoutANumberIsAnErrorAndTheDialogStillCloses) {
    OpenDialog().stars[4]->Object().name = "4th";
    ASSERT_TRUE(Tap("4th"));
    EXPECT_EQ(trace.Count("error *"), 1);
    ASSERT_TRUE(Tap("Later"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::Find("Later"));
}

TEST_F(Rating, AHighRatingCountsEvenIfTheStoreCannotBeReached) {
    Device::Get().overrides.online = false;
    OpenDialog();
    ASSERT_TRUE(Tap("3"));
    ASSERT_TRUE(Tap("Rate"));
    EXPECT_FALSE(Await("log Store review opened", 3));
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
}

TEST_F(Rating, AnUprightScreenGetsThePortraitDialogOnce) {
    // Going off and on again would leave a second handler behind if disabling did not remove the
    // first, and the rate event would then be logged twice.
    PluginCallbacksTest::instance->SetEnabled(false);
    PluginCallbacksTest::instance->SetEnabled(true);
    Ui::Get().SetWindowSize({720, 1280});
    EXPECT_EQ(OpenDialog().Object().name, "PotraitNativeAndroidRateDialogMenu");
    EXPECT_EQ(trace.Count("log Rate event called"), 1);
}

TEST_F(Rating, TheIosMenuHoldsTimeStillUntilItsOkIsPressed) {
    Instantiate(*Resources::Load<Template>(kIosRateMenu));
    Run(0.8f);
    EXPECT_FALSE(Scenes::Find("Ok"));
    // A scale set from elsewhere does not last while the menu is up: 0.1 s later it is 0 again.
    Time::SetScale(1);
    Run(0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("Ok"));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace halvex
