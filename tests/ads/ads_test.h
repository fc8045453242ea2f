#pragma once

#include "ads/ad_constants.h"
#include "ads/ads_manager.h"
#include "ads/analytics/halvex_analysis_manager.h"
#include "content/scenes/boot_scene.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "support/services_test.h"

namespace halvex {

/// The game's boot scene, followed by an empty one. The switches are static, so each test needs a process of its own.
class AdsTest : public ServicesTest {
protected:
    using AdType = AdController::AdType;
    using BannerAdTypes = AdController::BannerAdTypes;

    AdsTest() {
        Scenes::Register("Boot", [] { BuildBootScene("Empty"); });
        Scenes::Register("Empty", [] {});
    }

    /// The objects are created and have not started: a test may still change their settings.
    void CreateBootScene() {
        Scenes::Load("Boot");
        RunFrames(1);
    }
    /// Until every format has had its first answer and its minimum delay.
    void Boot() {
        CreateBootScene();
        Run(4);
    }
    void ReturnToApp() {
        Application::Get().Pause();
        Application::Get().Resume();
        Run(1);
    }

    static AdController& Controller() { return *AdController::instance; }
    static HalvexAnalysisManager& Analysis() { return *HalvexAnalysisManager::Instance; }

    Config& config = services.config;
};

/// For a table of cases, each of which has a `name`.
template <class Case>
class AdsTableTest : public AdsTest, public testing::WithParamInterface<Case> {};

inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace halvex
