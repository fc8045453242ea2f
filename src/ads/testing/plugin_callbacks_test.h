#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/remote_config.h"

namespace halvex {

/// Listens to the ad controller: logs how rewarded ads end, opens the rating dialog, and reads one remote value.
class PluginCallbacksTest : public Component {
public:
    // Resource paths of the rating dialog's templates.
    static constexpr const char* kLandscapeDialog = "NativeAndroidRateDialogMenu";
    static constexpr const char* kPortraitDialog = "PotraitNativeAndroidRateDialogMenu";

    static inline Ref<PluginCallbacksTest> instance;
    /// `instance`, with an error in the log when there is none.
    static Ref<PluginCallbacksTest> Instance();

    std::string dummyRemoteKey;       ///< Every remote key that this contains is read.
    int dummyDefaultRemoteValue = 0;  ///< The last of their values.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void EarnedReward();
    void NoRewardedVideo();
    void CancelRewardedAd();
    void promptReviewDialog();
    void OnRemoteDataFetched(const RemoteValues& values);
};

}  // namespace halvex
