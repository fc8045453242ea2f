/*
 * Obtains the attribution client for the configured key, connects it and passes finished purchases
 * on to it. `AttributionConnect` must have run before a purchase is reported, because the reports
 * use the client without checking for it.
 */
#include "ads/analytics/attribution_sdk_initializer.h"

#include "services/attribution.h"
#include "services/services.h"

namespace halvex {

void AttributionSdkInitializer::AttributionConnect() {
    instance = Services::Get().attribution->ClientFor(attributionKey);
    instance->SetAppStore(AppStore::GooglePlay);
    instance->Connect();
    instance->SubscribeToAdImpressions();
}

void AttributionSdkInitializer::CompletedAndroidPurchase(const std::string& ProductId, const std::string& CurrencyCode,
                                                         int Quantity, double UnitPrice, const std::string& Receipt,
                                                         const std::string& Signature) const {
    // The empty field is the transaction id, which only the iOS report carries. The fields are
    // positional, so their order matters.
    instance->ReportTransaction({ProductId, CurrencyCode, Quantity, UnitPrice, std::nullopt, Receipt, Signature});
}

void AttributionSdkInitializer::CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode,
                                                     int Quantity, double UnitPrice, const std::string& TransactionId,
                                                     const std::string& Receipt) const {
    // Here the signature stays empty instead, and the transaction id is filled.
    instance->ReportTransaction({ProductId, CurrencyCode, Quantity, UnitPrice, TransactionId, Receipt, std::nullopt});
}

}  // namespace halvex
