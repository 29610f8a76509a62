#include "platform/resources/AssetFolder.h"

#include <algorithm>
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
    // A link inside the folder may point anywhere: follow it and keep only what stays inside.
    auto file = root / rel;
    std::error_code ec;
    const auto real = std::filesystem::weakly_canonical(file, ec);
    if (ec)
        return std::nullopt;
    auto base = std::filesystem::weakly_canonical(root, ec);
    if (ec)
        return std::nullopt;
    if (!base.has_filename()) // "assets/" ends in an empty element that no file path has
        base = base.parent_path();
    if (std::mismatch(base.begin(), base.end(), real.begin(), real.end()).first != base.end())
        return std::nullopt;
    return file;
}

std::filesystem::path AssetFolder::Locate(const std::filesystem::path& executable) {
    if (const char* env = std::getenv("WB_ASSETS"); env && *env)
        return env;
    std::error_code ec;
    const auto exe = std::filesystem::weakly_canonical(executable, ec);
    if (ec)
        return "assets";
    // The non-throwing checks: a folder that cannot be inspected is simply not the one.
    const auto beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec))
        return beside;
    const auto installed = exe.parent_path().parent_path() / "share" / "wavebreak" / "assets";
    if (std::filesystem::is_directory(installed, ec))
        return installed;
    return "assets";
}

} // namespace wb
