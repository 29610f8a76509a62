/*
 * Turns a MeshData into the bytes of a mesh file and back. WriteMesh appends the fields one by one
 * through Put, and ReadMesh takes them in the same order through Take, so a change to one side
 * needs the same change to the other and to the size constants. LoadMeshFile reads a whole file
 * into memory, passes it to ReadMesh and puts the file's name before its error.
 */
#include "platform/render/MeshFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace wb::render {

namespace {

constexpr char MAGIC[8] = {'W', 'B', 'M', 'E', 'S', 'H', '1', '\n'};
constexpr std::size_t HEADER = sizeof(MAGIC) + 2 * sizeof(std::uint32_t);
// Six floats for position and normal plus four colour bytes make 28. With the 16-byte header, a
// single triangle of three vertices takes 16 + 3 * 28 + 3 * 4 = 112 bytes.
constexpr std::size_t VERTEX_BYTES = 6 * sizeof(float) + 4;
// A figure part has a few thousand vertices; far more means a broken count, not a mesh.
constexpr std::uint32_t MAX_VERTICES = 1u << 22;

template <class T> void Put(std::vector<std::byte>& out, const T& value) {
    const auto* p = reinterpret_cast<const std::byte*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// Copies the bytes out instead of casting the pointer, as the data need not be aligned for T, then
// moves `p` past them. There is no bounds check here: the caller must have checked the size first.
template <class T> T Take(const std::byte*& p) {
    T value;
    std::memcpy(&value, p, sizeof(T));
    p += sizeof(T);
    return value;
}

// Clamps before scaling so that a channel above 1 cannot wrap around in the byte. 0.5 becomes
// 127.5, is rounded to 128 and reads back as about 0.502.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::vector<std::byte> WriteMesh(const MeshData& mesh) {
    std::vector<std::byte> out;
    out.reserve(HEADER + mesh.vertices.size() * VERTEX_BYTES + mesh.indices.size() * 4);
    for (char c : MAGIC)
        out.push_back(static_cast<std::byte>(c));
    Put(out, static_cast<std::uint32_t>(mesh.vertices.size()));
    Put(out, static_cast<std::uint32_t>(mesh.indices.size()));
    for (const Vertex& v : mesh.vertices) {
        for (int i = 0; i < 3; ++i)
            Put(out, v.position[i]);
        for (int i = 0; i < 3; ++i)
            Put(out, v.normal[i]);
        for (int i = 0; i < 4; ++i)
            Put(out, ToByte(v.color[i]));
    }
    for (std::uint32_t index : mesh.indices)
        Put(out, index);
    return out;
}

bool ReadMesh(std::span<const std::byte> bytes, MeshData& mesh, std::string& error) {
    // The size is tested first, so neither the comparison nor the two counts read past the end.
    if (bytes.size() < HEADER || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0) {
        error = "not a mesh file (it does not start with \"WBMESH1\")";
        return false;
    }
    const std::byte* p = bytes.data() + sizeof(MAGIC);
    const auto vertexCount = Take<std::uint32_t>(p);
    const auto indexCount = Take<std::uint32_t>(p);
    // Rejecting large counts here keeps a damaged header from causing a huge allocation below.
    if (vertexCount == 0 || vertexCount > MAX_VERTICES || indexCount == 0 || indexCount % 3 != 0 ||
        indexCount > 3 * MAX_VERTICES) {
        error = fmt::format("bad counts: {0} vertices, {1} indices", vertexCount, indexCount);
        return false;
    }
    const std::size_t expected =
        HEADER + std::size_t{vertexCount} * VERTEX_BYTES + std::size_t{indexCount} * 4;
    // The size must match exactly, which catches both a cut-off file and extra bytes at the end.
    // The Take calls below rely on it.
    if (bytes.size() != expected) {
        error = fmt::format("{0} bytes where {1} vertices and {2} indices take {3}", bytes.size(),
                            vertexCount, indexCount, expected);
        return false;
    }
    // Filled on the side and moved over at the end, so a failure leaves the caller's mesh as it
    // was.
    MeshData m;
    m.vertices.resize(vertexCount);
    for (Vertex& v : m.vertices) {
        for (int i = 0; i < 3; ++i)
            v.position[i] = Take<float>(p);
        for (int i = 0; i < 3; ++i)
            v.normal[i] = Take<float>(p);
        for (int i = 0; i < 4; ++i)
            v.color[i] = static_cast<float>(Take<std::uint8_t>(p)) / 255.0f;
        // A single infinity or NaN among the three makes the sum non-finite, so one test covers
        // them.
        if (!std::isfinite(v.position.x + v.position.y + v.position.z)) {
            error = fmt::format("vertex {0} has a position that is not a number",
                                static_cast<std::size_t>(&v - m.vertices.data()));
            return false;
        }
    }
    m.indices.resize(indexCount);
    for (std::uint32_t& index : m.indices) {
        index = Take<std::uint32_t>(p);
        if (index >= vertexCount) {
            error = fmt::format("index {0} points past the {1} vertices", index, vertexCount);
            return false;
        }
    }
    mesh = std::move(m);
    return true;
}

bool LoadMeshFile(const std::filesystem::path& file, MeshData& mesh, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{0}: cannot open the file", file.string());
        return false;
    }
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::span bytes(reinterpret_cast<const std::byte*>(raw.data()), raw.size());
    if (!ReadMesh(bytes, mesh, error)) {
        error = fmt::format("{0}: {1}", file.string(), error);
        return false;
    }
    return true;
}

} // namespace wb::render
