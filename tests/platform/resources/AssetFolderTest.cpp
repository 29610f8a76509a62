/*
 * Builds a real folder tree with symbolic links and checks which relative paths an AssetFolder
 * resolves. Links are judged by where they lead, so one that stays inside is accepted and one that
 * leaves is refused.
 */
#include "platform/resources/AssetFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb {
namespace {

TEST(AssetFolder, ResolvesOnlyWhatStaysInsideEvenThroughLinks) {
    test::TempFolder dir;
    const auto outside = dir.Path() / "outside";
    const auto real = dir.Path() / "real";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(real / "prefabs");
    std::ofstream(outside / "secret.json") << "{}";
    std::ofstream(real / "prefabs" / "Zombie.json") << "{}";
    std::filesystem::create_symlink(outside / "secret.json", real / "prefabs" / "Escape.json");
    std::filesystem::create_symlink(outside, real / "elsewhere");
    // A relative link target is read from the link's own folder, so this one stays in
    // real/prefabs.
    std::filesystem::create_symlink("Zombie.json", real / "prefabs" / "Alias.json");
    // The folder itself may be reached through a link.
    std::filesystem::create_directory_symlink(real, dir.Path() / "assets");
    const AssetFolder assets(dir.Path() / "assets/");

    // New.json does not exist yet still resolves, so a missing file is no reason for refusal.
    const std::pair<const char*, bool> cases[] = {
        {"prefabs/Zombie.json", true},    {"prefabs/Alias.json", true},
        {"prefabs/New.json", true},       {"prefabs/Escape.json", false},
        {"elsewhere/secret.json", false}, {"../outside/secret.json", false},
        {"/etc/hostname", false},         {"", false},
    };
    for (const auto& [relative, inside] : cases)
        EXPECT_EQ(assets.Resolve(relative).has_value(), inside) << relative;
    // The result keeps the path through the assets link, not the real folder behind it.
    EXPECT_EQ(assets.Resolve("prefabs/Zombie.json"), dir.Path() / "assets/" / "prefabs/Zombie.json");
}

} // namespace
} // namespace wb
