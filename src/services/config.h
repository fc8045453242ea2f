#pragma once

#include <filesystem>
#include <string>

#include "engine/host/device.h"
#include "services/remote_config.h"

namespace halvex {

/// How the stand-in for the remote configuration answers a fetch.
enum class RemoteAnswer { Success, Error, Throttled, Pending };

/// The settings of config.json.
struct Config {
    struct Ads {
        bool fill = true;      ///< Whether a load finds an ad.
        bool display = true;   ///< Whether a loaded full-screen ad can be shown.
        float latency = 0.3f;  ///< Seconds of real time that every service takes to answer.
        std::string sdkKey;
        /// An empty identifier switches its format off.
        struct Units {
            std::string banner;
            std::string mrec;
            std::string interstitial;
            std::string rewarded;
            std::string appOpen;
        } units;
    } ads;
    struct Analytics {
        bool available = true;
    } analytics;
    struct Remote {
        RemoteAnswer status = RemoteAnswer::Success;
        RemoteValues values;
    } remote;
    DeviceOverrides device;
    std::string attributionKey;
    std::string privacyPolicyUrl;  ///< Ready for `Application::OpenUrl`; may be empty.
};

/// The shipped config.json, with the one in the user's folder, if any, merged over it key by key. Throws, with a
/// message of one line that names the file, the key and the reason.
Config LoadConfig(const std::filesystem::path& userFolder);

}  // namespace halvex
