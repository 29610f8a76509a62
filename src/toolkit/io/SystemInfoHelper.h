#pragma once
#include <glm/glm.hpp>

#include <string>

/// Questions about the device.
class SystemInfoHelper {
public:
    /// Read by nothing in this build.
    static constexpr const char* DEBUG_DEVICE_IDENTIFIER = "DebugDeviceIdentifier";

    /// "none" when no network is up, "wifi" through a local network (wireless or wired), "mobile"
    /// through a carrier's data network, "unknown" through anything else. Reads the network
    /// interfaces under `interfaces` (the system's own unless given).
    [[nodiscard]] static std::string GetInternetMode(const std::string& interfaces = "/sys/class/net");
    /// "linux".
    [[nodiscard]] static std::string GetMyPlatform();
    /// 32 hexadecimal digits that stay the same for this machine and this game: the MD5 of the game's
    /// name and the machine's id, so the machine's own id is never handed out. `realForEditor` has no
    /// effect.
    [[nodiscard]] static std::string GetMyDeviceUniqueIdentifier(bool realForEditor);
    /// The MD5 texts of the clock's millisecond part, taken three times and joined, cut to the length
    /// of the device identifier.
    [[nodiscard]] static std::string GenerateFakeId();
    /// |width / height - 1.34| < 0.02 for a screen of `screen` pixels.
    [[nodiscard]] static bool IsIPadAspectRatio(glm::vec2 screen);
    /// One side more than 2.15 times the other.
    [[nodiscard]] static bool IsIPhoneXAspectRatio(glm::vec2 screen);
    /// False in this build.
    [[nodiscard]] static bool IsIPhoneXGeneration() { return false; }
};
