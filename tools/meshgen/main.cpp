// Builds the figures' meshes into the build's assets: meshgen <assets folder>. Each part is a
// smooth blend of rounded solids with its colours painted into the vertices.
#include "meshgen/Figures.h"
#include "meshgen/SurfaceNets.h"
#include "platform/render/MeshFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: meshgen <assets folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::size_t triangles = 0;
    for (const meshgen::Part& part : meshgen::Figures()) {
        const wb::render::MeshData mesh = meshgen::Polygonise(part.shape, part.cell);
        if (mesh.indices.empty()) {
            std::cerr << "meshgen: " << part.name << " has no surface\n";
            return 1;
        }
        const std::filesystem::path file = root / (part.name + ".mesh");
        std::filesystem::create_directories(file.parent_path());
        const std::vector<std::byte> bytes = wb::render::WriteMesh(mesh);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "meshgen: cannot write " << file << "\n";
            return 1;
        }
        triangles += mesh.indices.size() / 3;
        std::cout << part.name << ": " << mesh.indices.size() / 3 << " triangles\n";
    }
    // Written last, so it stands for the whole set.
    std::ofstream(root / "meshes/manifest.txt") << triangles << " triangles\n";
    return 0;
}
