/*
 * Checks the mesh file format by writing a small triangle in memory and reading it back, whole or
 * spoilt. Intact data must return the same geometry, with colours exact to a byte a channel;
 * spoilt data must be refused with a message that tells the reason. The last test goes through
 * real files, where the message must also name the file.
 */
#include "platform/render/MeshFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace wb::render {
namespace {

MeshData Triangle() {
    MeshData m;
    m.vertices = {{{0, 0, 0}, {0, 0, 1}, {}, {1.0f, 0.0f, 0.0f, 1.0f}},
                  {{1, 0, 0}, {0, 0, 1}, {}, {0.0f, 1.0f, 0.0f, 0.5f}},
                  {{0, 1, 0}, {0, 0, 1}, {}, {0.2f, 0.4f, 0.6f, 1.0f}}};
    m.indices = {0, 1, 2};
    return m;
}

TEST(MeshFile, KeepsPositionsNormalsColoursAndIndices) {
    const MeshData in = Triangle();
    MeshData out;
    std::string error;
    ASSERT_TRUE(ReadMesh(WriteMesh(in), out, error)) << error;
    ASSERT_EQ(out.vertices.size(), 3u);
    EXPECT_EQ(out.indices, in.indices);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out.vertices[i].position, in.vertices[i].position);
        EXPECT_EQ(out.vertices[i].normal, in.vertices[i].normal);
        // An alpha of 0.5 is 127.5 in bytes and has to round by half a step, so the tolerance is
        // just above 0.5 / 255.
        for (int c = 0; c < 4; ++c) // a byte a channel
            EXPECT_NEAR(out.vertices[i].color[c], in.vertices[i].color[c], 0.51f / 255.0f);
    }
}

struct Broken {
    const char* what;
    std::function<void(std::vector<std::byte>&)> spoil;
    const char* says;
};

// Overwrites four bytes in the machine's own byte order. The caller must keep `at` + 4 within the
// buffer; memcpy also copes with an unaligned position.
void PutU32(std::vector<std::byte>& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

TEST(MeshFile, RefusesBrokenFilesSayingWhy) {
    // Byte 12 holds the index count, here 3, and the last four bytes hold the last index. A count
    // of 0 or 2 makes no whole triangle, and index 7 has no vertex among three.
    const Broken cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "not a mesh file"},
        {"other magic", [](auto& b) { b[0] = std::byte{'X'}; }, "not a mesh file"},
        {"cut short", [](auto& b) { b.resize(b.size() - 4); }, "where 3 vertices and 3 indices take"},
        {"no triangles", [](auto& b) { PutU32(b, 12, 0); }, "bad counts"},
        {"half a triangle", [](auto& b) { PutU32(b, 12, 2); }, "bad counts"},
        {"index past the end", [](auto& b) { PutU32(b, b.size() - 4, 7); }, "index 7 points past the 3"},
    };
    for (const Broken& c : cases) {
        // Each case spoils a freshly written file, so no damage carries over to the next.
        std::vector<std::byte> bytes = WriteMesh(Triangle());
        c.spoil(bytes);
        MeshData out;
        std::string error;
        EXPECT_FALSE(ReadMesh(bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(out.vertices.empty()) << c.what;
    }
}

TEST(MeshFile, LoadErrorsNameTheFile) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wb_mesh_file_test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path bad = dir / "Bad.mesh";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(bad) << "not a mesh";
    MeshData out;
    std::string error;
    EXPECT_FALSE(LoadMeshFile(bad, out, error));
    EXPECT_NE(error.find("Bad.mesh: not a mesh file"), std::string::npos) << error;
    EXPECT_FALSE(LoadMeshFile(dir / "Missing.mesh", out, error));
    EXPECT_NE(error.find("Missing.mesh: cannot open the file"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace wb::render
