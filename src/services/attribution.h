#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace halvex {

enum class AppStore { Unspecified, GooglePlay };

struct StoreTransaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 0;
    double unitPrice = 0;
    std::optional<std::string> transactionId;
    std::string receipt;
    std::optional<std::string> signature;
};

/// One app's account with the install-attribution service.
class AttributionClient : public Tracked {
public:
    virtual ~AttributionClient() = default;

    virtual void SetAppStore(AppStore store) = 0;
    virtual void Connect() = 0;
    /// From now on every paid impression of the ad mediation is reported too.
    virtual void SubscribeToAdImpressions() = 0;
    virtual void ReportTransaction(const StoreTransaction& transaction) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    /// The same client for the same key.
    virtual Ref<AttributionClient> ClientFor(std::string_view key) = 0;
};

}  // namespace halvex
