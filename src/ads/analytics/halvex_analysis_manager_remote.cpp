/*
 * Fetches the remote configuration and hands its values to the entries in `remote_Data`. At the
 * start two JSON entries are added, holding the local device settings as their defaults. A
 * successful fetch is activated, then each matching entry is filled and its listeners are called,
 * then the ad controller gets the whole set, and last `OnRemoteConfigInitialized` is raised. A
 * failed fetch raises that event too, and the entries keep the values they had.
 */
#include <ctime>
#include <exception>

#include <fmt/chrono.h>

#include "ads/ad_constants.h"
#include "ads/analytics/halvex_analysis_manager.h"
#include "ads/device/device_settings_json.h"
#include "ads/device/device_settings_manager.h"
#include "engine/core/log.h"
#include "services/services.h"

namespace halvex {
namespace {

RemoteConfig& Remote() {
    return *Services::Get().remoteConfig;
}

std::string Product() {
    return std::string(Services::Get().analytics->ProductName());
}

void LogGreen(const std::string& text) {
    Log::Write(LogLevel::Info, AdConstants::Colorize(text, "Green", true));
}

void LogRed(const std::string& text) {
    Log::Write(LogLevel::Info, AdConstants::Colorize(text, "Red", true));
}

/// For the steps that the ads wait for: a failure in one leaves the run without them.
template <class Function>
void LogIfItFails(Function function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}

// The cast drops fractions of a second. A date of 0 gives "1970-01-01 00:00:00 UTC".
std::string DateText(double date) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(static_cast<std::time_t>(date)));
}

// Serves the log only. `FetchComplete` decides what to do by the status of the last fetch, not by
// this outcome.
std::string_view Describe(TaskOutcome task) {
    if (task == TaskOutcome::Canceled) return "Fetch canceled.";
    if (task == TaskOutcome::Faulted) return "Fetch encountered an error.";
    return "Fetch completed successfully!";
}

// Writes only the field of the entry's declared type, replacing its default. The other fields keep
// their values.
void Copy(const RemoteValue& value, RemoteConfigData& entry) {
    switch (entry.type) {
        case RemoteConfigData::DataType::NUMBER: entry.DefaultValue_Number = value.AsInt(); break;
        case RemoteConfigData::DataType::STRING: entry.DefaultValue_String = value.text; break;
        case RemoteConfigData::DataType::BOOLEAN: entry.DefaultValue_Boolean = value.AsBoolean(); break;
        case RemoteConfigData::DataType::JSON: entry.DefaultValue_Json = value.text; break;
    }
}

}  // namespace

void HalvexAnalysisManager::SetupPluginRemoteData() {
    const Ref<DeviceSettingsManager> profiler = GetComponent<DeviceSettingsManager>();
    // Without the device settings there is nothing to offer as a default, so neither JSON entry is
    // added and both pointers stay null.
    if (!profiler || !profiler->_adsSettings) return;
    const AdsSettings& settings = *profiler->_adsSettings;

    remote_adsSettings =
        AddJsonEntry("Device_Settings", ToJson(settings.deviceSettings), &HalvexAnalysisManager::OnFetchAdsSettings);
    if (remote_adsSettings) {
        Log::Info("Defaul Device Json Settings {0}", remote_adsSettings->DefaultValue_Json);
    } else {
        Log::Error("Json Devices Formatting Failed");
    }

    remote_LowEndDevices = AddJsonEntry("LowEndDevices", ToJson(settings.lowEndDevices),
                                        &HalvexAnalysisManager::OnFetchLowEndDevicesSettings);
    if (remote_LowEndDevices) {
        Log::Info("Defaul Low End Json Settings {0}", remote_LowEndDevices->DefaultValue_Json);
    } else {
        Log::Error("Json Low End Formatting Failed");
    }
}

RemoteConfigData* HalvexAnalysisManager::AddJsonEntry(std::string name, std::string json, Listener listener) {
    if (json.empty()) return nullptr;
    RemoteConfigData& entry = remote_Data.emplace_back();
    entry.name = std::move(name);
    entry.type = RemoteConfigData::DataType::JSON;
    entry.DefaultValue_Json = std::move(json);
    // Subscribing here lets the JSON entries go through the same dispatch as the entries from the
    // scene.
    entry.onFetched.Subscribe(this, listener);
    return &entry;
}

void HalvexAnalysisManager::FetchRemoteConfig() {
    LogIfItFails([this] { FetchDataAsync(); });
}

void HalvexAnalysisManager::FetchDataAsync() {
    Remote().Fetch(0, {this, &HalvexAnalysisManager::FetchComplete});
}

void HalvexAnalysisManager::FetchComplete(TaskOutcome task) {
    LogIfItFails([this, task] {
        Log::Write(LogLevel::Info, Describe(task));
        const FetchInfo info = Remote().LastFetch();
        // `info` is captured by value because the activation may answer after this method has
        // returned.
        switch (info.status) {
            // The dispatch waits for the activation, so that it hands out the values just fetched.
            case FetchStatus::Success: Remote().Activate({this, [this, info] { OnActivated(info.fetchTime); }}); break;
            case FetchStatus::Failure: OnFetchFailed(info); break;
            case FetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
        }
    });
}

// Needs its own guard, since an exception in this callback may come after the guard in
// `FetchComplete` has ended. The values are handed out before the event is raised, so its
// listeners already find them in place.
void HalvexAnalysisManager::OnActivated(double fetchTime) {
    LogIfItFails([this, fetchTime] {
        Log::Info("Remote data loaded and ready (last fetch time {0}).", DateText(fetchTime));
        OnRemoteDataFetched();
        OnRemoteConfigInitialized.RaiseOrThrow();
    });
}

void HalvexAnalysisManager::OnFetchFailed(const FetchInfo& info) const {
    LogRed(Product() + " Local Json Activated");
    // Raised on failure as well, so that those who wait for the configuration go on with the local
    // values.
    OnRemoteConfigInitialized.RaiseOrThrow();
    if (info.failureReason == FetchFailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", DateText(info.throttledEndTime));
    } else if (info.failureReason == FetchFailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

// Exceptions end here, so `OnActivated` still raises its event afterwards. A listener that throws
// does stop the dispatch, though: later entries and the ad controller then get nothing from this
// fetch.
void HalvexAnalysisManager::OnRemoteDataFetched() {
    try {
        const RemoteValues values = Remote().AllValues();
        for (const auto& [key, value] : values) {
            for (RemoteConfigData& entry : remote_Data) {
                // An entry matches when its name contains the remote key. The key "LowEndDevices"
                // fills the entry of that name, and so would the key "Devices". If several keys
                // match one entry, it is filled once for each and keeps the last.
                if (entry.name.find(key) == std::string::npos) continue;
                Copy(value, entry);
                entry.onFetched.RaiseOrThrow(entry);
            }
        }
        if (AdController::instance) AdController::instance->OnRemoteConfigCompleteFetching(values);
        LogGreen("Custom " + Product() + " Fetched");
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Info, error.what());
        LogRed(Product() + " Local Json Activated Reason:" + error.what());
    }
}

void HalvexAnalysisManager::OnFetchAdsSettings(const RemoteConfigData& data) {
    LogGreen("Android Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json);
    // The component is present when this runs through the entry, because `SetupPluginRemoteData`
    // adds the entry only after finding it on the same object.
    GetComponent<DeviceSettingsManager>()->deviceSettingsJson = data.DefaultValue_Json;
}

void HalvexAnalysisManager::OnFetchLowEndDevicesSettings(const RemoteConfigData& data) {
    LogGreen("Low End Devices Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json);
}

}  // namespace halvex
