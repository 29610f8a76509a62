#pragma once
#include "platform/render/MeshData.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace wb::render {

/// Meshes made at build time ("*.mesh"), little-endian:
///   "WBMESH1\n", u32 vertex count, u32 index count,
///   per vertex: f32 position[3], f32 normal[3], u8 rgba[4] (the vertex colour),
///   then u32 indices, three to a triangle.
/// Texture coordinates are not stored (they read as zero).
[[nodiscard]] std::vector<std::byte> WriteMesh(const MeshData& mesh);

/// The mesh in `bytes`; false with `error` saying what was wrong (the caller names the file).
[[nodiscard]] bool ReadMesh(std::span<const std::byte> bytes, MeshData& mesh, std::string& error);

/// Reads a mesh file; false with `error` naming the file and what was wrong.
[[nodiscard]] bool LoadMeshFile(const std::filesystem::path& file, MeshData& mesh, std::string& error);

} // namespace wb::render
