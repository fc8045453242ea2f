#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace halvex {

enum class ConsentType { AdUserData, AnalyticsStorage, AdPersonalization, AdStorage };

struct Consent {
    ConsentType type = ConsentType::AdUserData;
    bool granted = false;
};

enum class DependencyStatus { Available, Unavailable };

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// The analytics SDK. Any operation may throw.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual std::string_view ProductName() const = 0;
    virtual void SetConsent(const std::vector<Consent>& consents) = 0;
    /// Answers on the main thread: later, or inside this call when the result is already known.
    virtual void CheckAndFixDependencies(Callback<DependencyStatus> done) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    /// Brings up the SDK's record of this app, once its dependencies are there.
    virtual void OpenDefaultApp() = 0;
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters = {}) = 0;
};

/// The engine's own analytics service.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;

    virtual void CustomEvent(std::string_view name, const std::map<std::string, std::string>& data) = 0;
};

}  // namespace halvex
