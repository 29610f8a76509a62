/*
 * Answers from what Linux exposes as small text files: the state and type of each network
 * interface, and the machine's id. FirstLine reads them all, and the id passes through
 * SecurityHelper before it is returned. The screen tests are plain arithmetic on the size they are
 * given.
 */
#include "toolkit/io/SystemInfoHelper.h"

#include "toolkit/io/SecurityHelper.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened gives an empty text; the callers rely on that instead
// of checking for the file first.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

/// Link types of carriers' data links (point-to-point, raw IP of modems).
bool IsCarrierLink(const std::string& name, const std::string& type) {
    return name.rfind("wwan", 0) == 0 || type == "512" || type == "519";
}

} // namespace

std::string SystemInfoHelper::GetInternetMode(const std::string& interfaces) {
    bool local = false;
    bool carrier = false;
    bool other = false;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty range, so the
    // answer is "none".
    for (const fs::directory_entry& entry : fs::directory_iterator(interfaces, error)) {
        const std::string name = entry.path().filename().string();
        if (name == "lo" || FirstLine(entry.path() / "operstate") != "up")
            continue;
        const std::string type = FirstLine(entry.path() / "type");
        // Tested before the local types, so a "wwan" interface of type 1 counts as carrier.
        if (IsCarrierLink(name, type))
            carrier = true;
        else if (type == "1" || fs::exists(entry.path() / "wireless", error))
            local = true;
        else
            other = true;
    }
    // A local link outranks a carrier's: with both up the answer is "wifi".
    return local ? "wifi" : carrier ? "mobile" : other ? "unknown" : "none";
}

std::string SystemInfoHelper::GetMyPlatform() {
    return "linux";
}

std::string SystemInfoHelper::GetMyDeviceUniqueIdentifier(bool /*realForEditor*/) {
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty())
        machine = FirstLine("/var/lib/dbus/machine-id");
    if (machine.empty()) {
        char host[256] = "";
        // One byte less than the buffer is offered, so the zero at its end survives a name that
        // fills it.
        gethostname(host, sizeof host - 1);
        machine = host;
    }
    // The prefix is part of the hashed text; changing it changes the identifier of each machine.
    return SecurityHelper::Md5Sum("wavebreak/" + machine);
}

std::string SystemInfoHelper::GenerateFakeId() {
    std::string id;
    for (int i = 0; i < 3; ++i) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
        id += SecurityHelper::Md5Sum(std::to_string(millisecond));
    }
    return id.substr(0, GetMyDeviceUniqueIdentifier(false).size());
}

bool SystemInfoHelper::IsIPadAspectRatio(glm::vec2 screen) {
    // 1024 x 768 gives 1.333 and passes; the same screen upright gives 0.75 and does not.
    return std::abs(screen.x / screen.y - 1.34f) < 0.02f;
}

bool SystemInfoHelper::IsIPhoneXAspectRatio(glm::vec2 screen) {
    return screen.x / screen.y > 2.15f || screen.y / screen.x > 2.15f;
}
