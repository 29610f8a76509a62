/*
 * Damages copies of the shipped assets and expects CheckAllData to name the fault. One test adds a
 * faulty scene by hand; the parameterised one takes a Breakage from the table at the end, applies
 * it to a fresh copy and looks for the line built from its file and message. Other reported
 * problems do not fail a test, since only the expected line is searched for. The shipped assets
 * must be reachable, through WB_ASSETS or from the working directory, or the copying throws.
 */
#include "app/DataCheck.h"
#include "app/Game.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

#include <cstdlib>
#include <fstream>

namespace wb::app {
namespace {

std::filesystem::path ShippedAssets() {
    const char* env = std::getenv("WB_ASSETS");
    return env ? env : "assets";
}

TEST(DataCheck, BrokenSceneIsReportedWithFileAndPath) {
    RegisterAllTypes();
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("wb_check_" + std::to_string(::getpid()));
    // A run that ended early may have left a folder under an id now used again.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(ShippedAssets(), dir, std::filesystem::copy_options::recursive);
    // The check is not told of the new scene, so it has to find it in the folder.
    std::ofstream(dir / "scenes" / "broken.json")
        << R"({"objects": [{"name": "Hero", "components": [{"type": "Rigidbody", "mass": "heavy"}]}]})";

    const auto problems = CheckAllData(dir);
    // The path counts from 0: first object, first component, its mass.
    const std::string expected =
        (dir / "scenes/broken.json").string() +
        ": /objects/0/components/0/mass: expected a number of 0 or more, got \"heavy\"";
    EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
        << "missing: " << expected;
    // EXPECT does not end the test, so the folder is removed after a failed comparison too.
    std::filesystem::remove_all(dir);
}

/// A way the assets can be broken that the game would trip over, and the line the check must give.
struct Breakage {
    // Becomes the end of the test's name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    std::function<void(const std::filesystem::path& assets)> apply;
    std::string file;    // below the assets folder
    std::string message; // the rest of the line
};

// The components are pasted in as JSON text, so the first one is at /objects/0/components/0 in the
// messages.
void WriteScene(const std::filesystem::path& assets, const std::string& components) {
    std::ofstream(assets / "scenes" / "broken.json")
        << R"({"objects": [{"name": "Thing", "components": [)" + components + "]}]}";
}

void Replace(const std::filesystem::path& file, bool withFolder) {
    std::filesystem::remove(file);
    // A folder of that name exists but cannot be read as a file, which a bare existence test would
    // miss.
    if (withFolder)
        std::filesystem::create_directory(file);
}

class BrokenAssets : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenAssets, AreReportedByTheCheck) {
    RegisterAllTypes();
    test::TempFolder dir;
    const auto assets = dir.Path() / "assets";
    std::filesystem::copy(ShippedAssets(), assets, std::filesystem::copy_options::recursive);
    GetParam().apply(assets);
    const auto problems = CheckAllData(assets);
    const std::string expected = (assets / GetParam().file).string() + ": " + GetParam().message;
    EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
        << "missing: " << expected << "\ngot:\n"
        << testing::PrintToString(problems);
}

// The file of a row is where the check reports, which need not be what was damaged: a folder in
// place of controllers/Hero.json shows up in scenes/game.json, at the reference to it. That path,
// /objects/4/children/0, follows the shipped scene's order and must change with it. WBMESH0 is as
// long as the proper WBMESH1 and differs in the last character alone. A lifetime of [0, 1] fails
// on its first number, because both must be above 0.
INSTANTIATE_TEST_SUITE_P(
    Each, BrokenAssets,
    testing::Values(
        Breakage{"StartSceneMissing", [](auto& a) { Replace(a / "scenes/game.json", false); },
                 "scenes/game.json", "missing, and the game opens it"},
        Breakage{"StartSceneAFolder", [](auto& a) { Replace(a / "scenes/game.json", true); },
                 "scenes/game.json", "not a file, and the game opens it"},
        Breakage{"PopupMissing", [](auto& a) { Replace(a / "Resources/UIPopups/LevelUpPopup.json", false); },
                 "Resources/UIPopups/LevelUpPopup.json", "missing, and the game opens it"},
        Breakage{
            "ControllerAFolder", [](auto& a) { Replace(a / "controllers/Hero.json", true); },
            "scenes/game.json",
            "/objects/4/children/0/components/0/controller: names \"controllers/Hero\", which is not a file"},
        Breakage{"KeyGivenTwice",
                 [](auto& a) { WriteScene(a, R"({"type": "Rigidbody", "mass": 2, "mass": 3})"); },
                 "scenes/broken.json",
                 "/objects/0/components/0/mass: given twice in one object; only the last is used"},
        Breakage{"NegativeMass", [](auto& a) { WriteScene(a, R"({"type": "Rigidbody", "mass": -1})"); },
                 "scenes/broken.json",
                 "/objects/0/components/0/mass: expected a number of 0 or more, got -1"},
        Breakage{"LifetimeOfZero",
                 [](auto& a) { WriteScene(a, R"({"type": "ParticleEffect", "lifetime": [0, 1]})"); },
                 "scenes/broken.json",
                 "/objects/0/components/0/lifetime: expected [x, y] of numbers above 0, got [0,1]"},
        Breakage{"LayerPastTheTable",
                 [](auto& a) { WriteScene(a, R"({"type": "UISystem", "defaultLayerIndex": 5})"); },
                 "scenes/broken.json",
                 "/objects/0/components/0/defaultLayerIndex: expected -1 or the index of one of trLayers"},
        Breakage{
            "MeshFileDamaged",
            [](auto& a) { std::ofstream(a / "meshes/Zombie_A/Head.mesh", std::ios::binary) << "WBMESH0"; },
            "meshes/Zombie_A/Head.mesh", "not a mesh file (it does not start with \"WBMESH1\")"},
        Breakage{"LayerNumberNoLayerHas",
                 [](auto& a) { WriteScene(a, R"({"type": "BasePopup", "layer": 9})"); }, "scenes/broken.json",
                 "/objects/0/components/0/layer: expected one of Unknown, Layer1, Layer2, Layer3, Layer4, "
                 "Layer5, got 9"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wb::app
