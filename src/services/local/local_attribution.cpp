/*
 * Stands in for install attribution by writing to the journal what a client is told.
 * LocalAttribution owns one client for each key, and each client subscribes to impressions for
 * itself, so two subscribed clients write two lines for one impression.
 */
#include "services/local/local_attribution.h"

#include <utility>

#include "services/ad_mediation.h"
#include "services/services.h"

namespace halvex {
namespace {

constexpr std::string_view kService = "attribution";

/// Keys, receipts and signatures are secrets, and stay out of the journal.
class LocalClient : public AttributionClient {
public:
    explicit LocalClient(EventJournal& journal) : journal(journal) {}

    void SetAppStore(AppStore value) override { store = value; }

    // Records the store as it is at this moment, so SetAppStore has to come first.
    void Connect() override {
        journal.Write(kService, "connect", {{"store", store == AppStore::GooglePlay ? "googleplay" : "unspecified"}});
    }

    void SubscribeToAdImpressions() override {
        // Makes repeated calls harmless: without it each would subscribe to every format again.
        // The mediation must already be in Services at the first call.
        if (std::exchange(subscribed, true)) return;
        for (const AdFormat format : kAdFormats) {
            Services::Get().mediation->Events(format).revenuePaid.Subscribe(this, &LocalClient::OnImpression);
        }
    }

    // The quantity becomes a double because a parameter holds either a text or a double. A missing
    // transaction identifier leaves its parameter out.
    void ReportTransaction(const StoreTransaction& transaction) override {
        std::vector<EventParameter> parameters{{"product", transaction.productId},
                                               {"currency", transaction.currencyCode},
                                               {"quantity", static_cast<double>(transaction.quantity)},
                                               {"unitPrice", transaction.unitPrice}};
        if (transaction.transactionId) parameters.push_back({"transaction", *transaction.transactionId});
        journal.Write(kService, "purchase", parameters);
    }

private:
    void OnImpression(std::string_view /*unit*/, const AdInfo& info) {
        journal.Write(kService, "impression", {{"format", info.adFormat}, {"revenue", info.revenue}});
    }

    EventJournal& journal;
    AppStore store = AppStore::Unspecified;
    bool subscribed = false;
};

}  // namespace

// The map keeps ownership; callers get only a Ref to the client.
Ref<AttributionClient> LocalAttribution::ClientFor(std::string_view key) {
    std::unique_ptr<AttributionClient>& client = clients[std::string(key)];
    if (!client) client = std::make_unique<LocalClient>(backend.journal);
    return client.get();
}

}  // namespace halvex
