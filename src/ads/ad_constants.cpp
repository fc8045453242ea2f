/*
 * Keeps the ad, rating and menu switches and the session count in the stored preferences, and
 * answers questions about the device. Switching ads off and rating the app share one path, which
 * stores a zero, saves it and hides the banner.
 */
#include "ads/ad_constants.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/controller/ad_controller.h"
#include "engine/host/device.h"
#include "engine/host/preferences.h"
#include "engine/scene/managed_heap.h"

namespace halvex {
namespace {

constexpr std::string_view kAdsKey = "ADS_KEY";
constexpr std::string_view kRateKey = "RATE_KEY";
constexpr std::string_view kMenuKey = "CP_Menu";
constexpr std::string_view kSessionKey = "GameSession";

// A key that was never stored counts as on, and any stored value except 1 as off.
bool IsOn(std::string_view key) {
    return Preferences::GetInt(key, 1) == 1;
}

}  // namespace

bool AdConstants::shouldDisplayAds() {
    return IsOn(kAdsKey);
}

void AdConstants::disableAds() {
    ClearKeyAndHideBanner(kAdsKey);
}

void AdConstants::EnableAds() {
    Preferences::SetInt(kAdsKey, 1);
    Preferences::Save();
}

bool AdConstants::shouldDisplayRateMenu() {
    return IsOn(kRateKey);
}

void AdConstants::userHasRatedApp() {
    ClearKeyAndHideBanner(kRateKey);
}

// The flag is saved first, so it is kept even when there is no controller whose banner could be
// hidden.
void AdConstants::ClearKeyAndHideBanner(std::string_view key) {
    Preferences::SetInt(key, 0);
    Preferences::Save();
    if (AdController::instance) AdController::instance->HideBanner();
}

bool AdConstants::shouldDisplayCPMenu() {
    return IsOn(kMenuKey);
}

int AdConstants::getGameSession() {
    return Preferences::GetInt(kSessionKey);
}

void AdConstants::CountGameSession() {
    // Unsigned, so that a stored count at the limit wraps instead of overflowing.
    Preferences::SetInt(kSessionKey, static_cast<int>(static_cast<unsigned>(getGameSession()) + 1));
}

bool AdConstants::CanShowFirstAppOpen() {
    // With firstAppOpenSession at 2, sessions 2 and 4 pass and 3 does not. The divisor must not be
    // zero.
    return getGameSession() % firstAppOpenSession == 0;
}

std::string AdConstants::Colorize(std::string_view text, std::string_view color, bool bold) {
    return fmt::format("<color={}>{}{}{}</color>", color, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

bool AdConstants::isInternetReachable() {
    return Device::InternetReachability() != Reachability::NotReachable;
}

bool AdConstants::checkPackageAppIsPresent(std::string_view package) {
    // The name has to match an installed package in full, as a prefix finds nothing.
    const std::vector<std::string> installed = Device::InstalledPackages();
    return std::ranges::find(installed, package) != installed.end();
}

void AdConstants::EnableGC() {
    ManagedHeap::Get().automatic = true;
    ManagedHeap::Get().Collect();
}

}  // namespace halvex
