#include "platform/resources/AssetFolder.h"

#include <cstdlib>

namespace wb {

std::optional<std::filesystem::path> AssetFolder::Resolve(const std::string& relative) const {
    if (relative.empty() || relative.find('\0') != std::string::npos)
        return std::nullopt;
    const std::filesystem::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return std::nullopt;
    for (const auto& part : rel)
        if (part == "..")
            return std::nullopt;
    return root / rel;
}

std::filesystem::path AssetFolder::Locate(const std::filesystem::path& executable) {
    if (const char* env = std::getenv("WB_ASSETS"); env && *env)
        return env;
    std::error_code ec;
    const auto exe = std::filesystem::weakly_canonical(executable, ec);
    const auto beside = exe.parent_path() / "assets";
    if (!ec && std::filesystem::is_directory(beside))
        return beside;
    const auto installed = exe.parent_path().parent_path() / "share" / "wavebreak" / "assets";
    if (!ec && std::filesystem::is_directory(installed))
        return installed;
    return "assets";
}

} // namespace wb
