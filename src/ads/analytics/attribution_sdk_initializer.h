/*
 * Declares the component that owns the connection to install attribution and reports store
 * purchases through it.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halvex {

class AttributionClient;

/// Connects the install attribution at start, and has it follow the paid impressions.
class AttributionSdkInitializer : public Component {
public:
    static inline Ref<AttributionSdkInitializer> initializer;  ///< The latest.

    // Read when `AttributionConnect` asks for the client, so it must be set before the component
    // starts. A later change has no effect until the next connect.
    std::string attributionKey;

    void AttributionConnect();
    void CompletedAndroidPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                                  double UnitPrice, const std::string& Receipt, const std::string& Signature) const;
    void CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                              double UnitPrice, const std::string& TransactionId, const std::string& Receipt) const;

private:
    void OnCreate() override { initializer = this; }
    void OnStart() override { AttributionConnect(); }

    // Null until `AttributionConnect` has run.
    Ref<AttributionClient> instance;
};

}  // namespace halvex
