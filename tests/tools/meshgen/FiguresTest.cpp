/*
 * Checks the list of mesh parts against the asset files that name them and against triangle
 * budgets. Figures supplies the parts, Make builds the mesh of one, and Tally adds triangle counts
 * up by figure. The last test feeds Tally invented parts, so its sums can be checked without
 * building a mesh.
 */
#include "meshgen/Figures.h"
#include "meshgen/Tally.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace meshgen {
namespace {

TEST(Figures, EveryMeshATemplateOrSceneNamesIsMade) {
    std::set<std::string> made;
    // insert reports false for a name already present, which would mean two parts writing the same
    // mesh.
    for (const Part& part : Figures())
        EXPECT_TRUE(made.insert(part.name).second) << part.name << " is made twice";
    const std::regex named(R"re("mesh":\s*"(meshes/[^"]+)")re");
    int uses = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(WB_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".json")
            continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // The match iterators point into this string, so it must be a named variable that lives
        // through the loop.
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), named), end; it != end; ++it, ++uses)
            EXPECT_TRUE(made.contains((*it)[1].str()))
                << entry.path() << " names " << (*it)[1] << ", never made";
    }
    // Guards against an empty pass: with a wrong folder or pattern nothing would match and the
    // loop would find no fault.
    EXPECT_GT(uses, 50) << "the figures use the made meshes";
}

TEST(Figures, EveryFigureDrawsWithinWhatItsCrowdCanAfford) {
    const std::vector<Part> parts = Figures();
    // Tally pairs counts with parts by position, so this list must keep the order of parts.
    std::vector<std::size_t> triangles;
    for (const Part& part : parts) {
        triangles.push_back(Make(part).indices.size() / 3);
        EXPECT_GT(triangles.back(), 60u) << part.name << " keeps a surface";
    }
    // Zombies come by the hundred; the hero and the boss are one at a time.
    const std::map<std::string, std::size_t> alone{{"Hero", 4000}, {"Boss1", 6000}};
    const std::vector<FigureTriangles> figures = Tally(parts, triangles);
    EXPECT_EQ(figures.size(), 15u) << "the hero, thirteen zombie builds and the boss";
    for (const FigureTriangles& f : figures) {
        const auto it = alone.find(f.figure);
        // A figure not listed in alone gets the crowd limit of 2000 triangles.
        EXPECT_LE(f.Total(), it == alone.end() ? 2000u : it->second) << f.figure;
    }
}

TEST(Tally, CountsEachPartByItsUsesAndOnlyTheLargestHeldInTurn) {
    // Only name and uses matter here. A part with 0 uses counts as held, not as body.
    const auto part = [](const char* name, int uses) { return Part{name, Shape(), 0.1f, 0, uses}; };
    const std::vector<FigureTriangles> f =
        Tally({part("meshes/A/Leg", 2), part("meshes/A/Head", 1), part("meshes/A/Pistol", 0),
               part("meshes/A/Shotgun", 0), part("meshes/B/Head", 1)},
              {10, 5, 9, 7, 3});
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].figure, "A");
    // Leg 10 * 2 plus Head 5 * 1 is 25. Of the held Pistol (9) and Shotgun (7) only the larger
    // counts. The figure's name is the middle piece of the path.
    EXPECT_EQ(f[0].body, 25u);
    EXPECT_EQ(f[0].held, 9u);
    EXPECT_EQ(f[1].figure, "B");
    EXPECT_EQ(f[1].Total(), 3u);
}

} // namespace
} // namespace meshgen
