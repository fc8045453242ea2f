#include "services/services.h"

#include "services/local/local_alerts.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_mediation.h"
#include "services/local/local_native_ads.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_store_review.h"

namespace halvex {

// The backend keeps a reference to its config, so it gets the member and not the parameter of the
// same name. The members that take `*backend` must be declared after it.
Services::Services(const Config& config)
    : config(config),
      backend(std::make_unique<LocalBackend>(this->config)),
      mediation(std::make_unique<LocalMediation>(*backend)),
      nativeAds(std::make_unique<LocalNativeAds>(*backend)),
      analytics(std::make_unique<LocalAnalytics>(*backend)),
      remoteConfig(std::make_unique<LocalRemoteConfig>(*backend)),
      engineAnalytics(std::make_unique<LocalEngineAnalytics>(*backend)),
      attribution(std::make_unique<LocalAttribution>(*backend)),
      storeReview(std::make_unique<LocalStoreReview>(*backend)),
      alerts(std::make_unique<LocalAlerts>()) {
    Device::Get().overrides = config.device;
}

// Defined here, where the types are complete, as `unique_ptr` needs that to delete them.
Services::~Services() = default;

}  // namespace halvex
