#pragma once

#include <memory>

#include "engine/core/system.h"
#include "services/alerts.h"
#include "services/config.h"

namespace halvex {

class AdMediation;
class Analytics;
class Attribution;
class EngineAnalytics;
class NativeAds;
class RemoteConfig;
class StoreReview;
struct LocalBackend;

/// The outside services of a phone. Each starts out as its local stand-in, which sends nothing off the machine. Make
/// this after the engine, and clear the engine's scene before it goes.
class Services : public System<Services> {
public:
    /// Also hands the device overrides to the engine.
    explicit Services(const Config& config);
    ~Services();

    Config config;  ///< The stand-ins read it anew for each request.

private:
    std::unique_ptr<LocalBackend> backend;  ///< Outlives the stand-ins below.

public:
    std::unique_ptr<AdMediation> mediation;
    std::unique_ptr<NativeAds> nativeAds;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<EngineAnalytics> engineAnalytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<StoreReview> storeReview;
    std::unique_ptr<Alerts> alerts;
};

}  // namespace halvex
