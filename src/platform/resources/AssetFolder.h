#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace wb {

/// The folder of designer data and generated assets, and the one safe way to turn a path found in
/// data into a file: absolute paths, ".." and links that lead outside are refused, so data can never
/// reach outside the folder.
class AssetFolder {
public:
    AssetFolder() = default;
    explicit AssetFolder(std::filesystem::path root) : root(std::move(root)) {}

    [[nodiscard]] const std::filesystem::path& Root() const { return root; }
    /// The file for `relative` ("prefabs/Zombie1.json"), or nothing when the path, or a link on it,
    /// would leave the folder.
    [[nodiscard]] std::optional<std::filesystem::path> Resolve(const std::string& relative) const;

    /// Where assets are: $WB_ASSETS, else "assets" beside the executable, else the install prefix.
    static std::filesystem::path Locate(const std::filesystem::path& executable);

private:
    std::filesystem::path root{"assets"};
};

} // namespace wb
