/*
 * Declares types with next to no behaviour: singletons that take from their base a shared instance
 * that outlives scene loads, an empty class and a few plain components. The little that runs keeps
 * one object across scenes and destroys a menu from its root.
 */
#pragma once

#include <string_view>

#include "ads/scaffolding/generic_singleton_class.h"

// Managers for ad networks and formats that this game does not use. A scene may carry them.

namespace halvex {

class SecondNetworkInitializationManager : public GenericSingletonClass<SecondNetworkInitializationManager> {
public:
    static constexpr std::string_view kTypeName = "SecondNetworkInitializationManager";
    using SecondNetworkSdkInitializationCallback = Event<>;
    // Static, so subscribing needs no manager and creates none.
    static inline SecondNetworkSdkInitializationCallback secondNetworkSdkInitializationAddition;  ///< Never raised.
};

class SecondNetworkRewardedInterstitialManager
    : public GenericSingletonClass<SecondNetworkRewardedInterstitialManager> {
public:
    static constexpr std::string_view kTypeName = "SecondNetworkRewardedInterstitialManager";
    bool hasGaveReward = false;
};

class IdleMrecManager : public GenericSingletonClass<IdleMrecManager> {
public:
    static constexpr std::string_view kTypeName = "IdleMrecManager";
};

class LowIntersititialManager : public GenericSingletonClass<LowIntersititialManager> {
public:
    static constexpr std::string_view kTypeName = "LowIntersititialManager";
};

namespace HalvexOpenAds {

class AppOpenAdLauncher : public GenericSingletonClass<AppOpenAdLauncher> {
public:
    static constexpr std::string_view kTypeName = "AppOpenAdLauncher";
    void LoadAd() {}

private:
    // The base asks for this once in `OnCreate`; here it is asked for again whenever the component
    // is enabled.
    void OnEnable() override { Object().KeepAcrossScenes(); }
};

}  // namespace HalvexOpenAds

class AppOpenAdManager {};

class InAppLoadingMenu : public Component {
public:
    // Starts at the root, so the whole hierarchy goes, not just the object that carries this
    // component.
    void destroyMe() { Object().Root().Destroy(); }
};

class FindAdsPluginFolder : public Component {};

class ResourcesTextureOptimization : public Component {};

}  // namespace halvex
