#include "app/DataCheck.h"
#include "app/Game.h"

#include <gtest/gtest.h>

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
    const auto dir = std::filesystem::temp_directory_path() / ("wb_check_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(ShippedAssets(), dir, std::filesystem::copy_options::recursive);
    std::ofstream(dir / "scenes" / "broken.json")
        << R"({"objects": [{"name": "Hero", "components": [{"type": "Rigidbody", "mass": "heavy"}]}]})";

    const auto problems = CheckAllData(dir);
    const std::string expected = (dir / "scenes/broken.json").string() +
                                 ": /objects/0/components/0/mass: expected a number, got \"heavy\"";
    EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
        << "missing: " << expected;
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace wb::app
