/*
 * Answers questions about the machine from the first source that applies: an override, the host
 * when asksHost is set, or the fixed values of a phone. The host's readers fall back to a plain
 * answer when the host cannot tell. Only the network state is kept between calls; the rest is
 * looked up afresh. DefaultUserFolder stands apart, since it reads the environment and needs no
 * Device.
 */
#include "engine/host/device.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/clock.h"

namespace halvex {
namespace {

constexpr double kNetworkCheckInterval = 2;  ///< Seconds of real time.

constexpr const char* kPhoneSystem = "Android OS 13 / API-33";
constexpr const char* kPhoneModel = "Halvex Reference Phone";
constexpr int kPhoneMemory = 8192;

std::string HostSystem() {
    utsname host{};
    return uname(&host) == 0 ? fmt::format("{} {}", host.sysname, host.release) : SDL_GetPlatform();
}

std::string HostModel() {
    std::string model;
    // A file that is missing or cannot be read leaves the string empty, and the model becomes PC.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

float HostBattery() {
    // Stays negative when SDL cannot tell the charge, which then counts as full.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? 1 : static_cast<float>(percent) / 100;
}

bool IsConnected(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    // Loopback runs on a machine without a network too, so it proves nothing.
    return hasAddress && (link.ifa_flags & IFF_RUNNING) != 0 && (link.ifa_flags & IFF_LOOPBACK) == 0;
}

bool HostIsConnected() {
    ifaddrs* links = nullptr;
    // A host that will not tell is not one to nag about its network.
    if (getifaddrs(&links) != 0) return true;
    bool connected = false;
    // Stops at the first match without returning, because the list still has to be freed.
    for (const ifaddrs* link = links; link && !connected; link = link->ifa_next) connected = IsConnected(*link);
    freeifaddrs(links);
    return connected;
}

}  // namespace

std::string Device::OperatingSystem() {
    return Get().overrides.os.value_or(Get().asksHost ? HostSystem() : kPhoneSystem);
}

std::string Device::Model() {
    return Get().overrides.model.value_or(Get().asksHost ? HostModel() : kPhoneModel);
}

int Device::SystemMemory() {
    return Get().overrides.memory.value_or(Get().asksHost ? SDL_GetSystemRAM() : kPhoneMemory);
}

int Device::GraphicsMemory() {
    // OpenGL ES cannot tell. Graphics that share the main memory, as a phone's do, may take about half of it.
    return Get().overrides.graphicsMemory.value_or((Get().asksHost ? SDL_GetSystemRAM() : kPhoneMemory) / 2);
}

float Device::BatteryLevel() {
    return Get().overrides.battery.value_or(Get().asksHost ? HostBattery() : 1);
}

Reachability Device::InternetReachability() {
    Device& self = Get();
    // Lists the interfaces at most once in 2 seconds; calls in between reuse the last result. An
    // override skips the check, and without a host connected keeps its initial true.
    if (self.asksHost && !self.overrides.online && Time::RealNow() >= self.nextNetworkCheck) {
        self.connected = HostIsConnected();
        self.nextNetworkCheck = Time::RealNow() + kNetworkCheckInterval;
    }
    const bool online = self.overrides.online.value_or(self.connected);
    return online ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

// SDL_GetPrefPath gives the same folder, but makes it at once.
std::filesystem::path DefaultUserFolder() {
    std::filesystem::path data;
    // A variable that is set but empty counts as missing. With only HOME=/home/player the result
    // is /home/player/.local/share/Halvex/Halvex City.
    if (const char* given = std::getenv("XDG_DATA_HOME"); given && *given) {
        data = given;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        throw std::runtime_error("There is no folder for the game's files: neither XDG_DATA_HOME nor HOME is set.");
    }
    return data / "Halvex" / "Halvex City";
}

}  // namespace halvex
