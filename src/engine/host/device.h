#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace halvex {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Answers that take the place of the host's.
struct DeviceOverrides {
    std::optional<std::string> os;
    std::optional<std::string> model;
    std::optional<int> memory;          ///< MB.
    std::optional<int> graphicsMemory;  ///< MB.
    std::optional<float> battery;       ///< From 0 to 1.
    std::optional<bool> online;
};

/// What the game may know about the machine. A run without a window is a capable phone that is online.
class Device : public System<Device> {
public:
    explicit Device(bool asksHost) : asksHost(asksHost) {}

    DeviceOverrides overrides;  ///< May change at any time.

    static std::string OperatingSystem();
    static std::string Model();
    /// MB.
    static int SystemMemory();
    /// MB.
    static int GraphicsMemory();
    /// From 0 to 1; a host without a battery reports a full one.
    static float BatteryLevel();
    /// Whether a network is connected. It sends nothing, and is cheap enough to ask in every frame.
    static Reachability InternetReachability();
    /// Empty off Android.
    static std::vector<std::string> InstalledPackages() { return {}; }

private:
    const bool asksHost;
    bool connected = true;
    double nextNetworkCheck = 0;  ///< Real time.
};

/// The host's folder for this user's files of the game: `$XDG_DATA_HOME/Halvex/Halvex City`, by default in
/// `~/.local/share`. It is not made here, so that a start that is refused leaves none behind. Throws when the host
/// has none.
std::filesystem::path DefaultUserFolder();

}  // namespace halvex
