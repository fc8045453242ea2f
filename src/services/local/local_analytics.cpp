/*
 * Turns both kinds of analytics calls into journal lines and trace entries; only LocalAnalytics
 * asks for availability and consent first.
 */
#include "services/local/local_analytics.h"

#include "engine/core/log.h"

namespace halvex {

// Other types are ignored. A list without AnalyticsStorage leaves the earlier choice, and the last
// of several entries wins.
void LocalAnalytics::SetConsent(const std::vector<Consent>& consents) {
    for (const Consent& consent : consents) {
        if (consent.type == ConsentType::AnalyticsStorage) mayStore = consent.granted;
    }
}

void LocalAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> done) {
    const auto status =
        backend.config.analytics.available ? DependencyStatus::Available : DependencyStatus::Unavailable;
    backend.Answer({this, [done, status] { done(status); }});
}

// Events logged before consent are dropped, not kept for later, as `mayStore` starts out false.
void LocalAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    if (!backend.config.analytics.available || !mayStore) return;
    Trace::Write(fmt::format("event {}", name));
    backend.journal.Write("analytics", name, parameters);
}

void LocalEngineAnalytics::CustomEvent(std::string_view name, const std::map<std::string, std::string>& data) {
    std::vector<EventParameter> parameters;
    for (const auto& [key, value] : data) parameters.push_back({key, value});
    Trace::Write(fmt::format("event {}", name));
    backend.journal.Write("engine", name, parameters);
}

}  // namespace halvex
