#include "meshgen/Figures.h"
#include "meshgen/SurfaceNets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace meshgen {
namespace {

TEST(Figures, EveryMeshATemplateOrSceneNamesIsMade) {
    std::set<std::string> made;
    for (const Part& part : Figures())
        EXPECT_TRUE(made.insert(part.name).second) << part.name << " is made twice";
    const std::regex named(R"re("mesh":\s*"(meshes/[^"]+)")re");
    int uses = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(WB_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".json")
            continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), named), end; it != end; ++it, ++uses)
            EXPECT_TRUE(made.contains((*it)[1].str()))
                << entry.path() << " names " << (*it)[1] << ", never made";
    }
    EXPECT_GT(uses, 50) << "the figures use the made meshes";
}

TEST(Figures, EveryPartHasASurfaceWithinACrowdsBudget) {
    for (const Part& part : Figures()) {
        const wb::render::MeshData m = Polygonise(part.shape, part.cell);
        EXPECT_GT(m.indices.size(), 300u) << part.name;
        // Hundreds of zombies at six parts each: a part stays within a few thousand triangles.
        EXPECT_LT(m.indices.size() / 3, 3000u) << part.name;
    }
}

} // namespace
} // namespace meshgen
