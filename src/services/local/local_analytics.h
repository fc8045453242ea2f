#pragma once

#include "services/analytics.h"
#include "services/local/local_backend.h"

namespace halvex {

/// Writes events to the journal, if `analytics.available` is set and the consent to storing them has been given.
class LocalAnalytics : public Analytics, public Tracked {
public:
    explicit LocalAnalytics(LocalBackend& backend) : backend(backend) {}

    std::string_view ProductName() const override { return "Local Analytics"; }
    void SetConsent(const std::vector<Consent>& consents) override;
    void CheckAndFixDependencies(Callback<DependencyStatus> done) override;
    void SetCrashCollectionEnabled(bool /*enabled*/) override {}
    void OpenDefaultApp() override {}
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

private:
    LocalBackend& backend;
    bool mayStore = false;
};

class LocalEngineAnalytics : public EngineAnalytics {
public:
    explicit LocalEngineAnalytics(LocalBackend& backend) : backend(backend) {}

    void CustomEvent(std::string_view name, const std::map<std::string, std::string>& data) override;

private:
    LocalBackend& backend;
};

}  // namespace halvex
