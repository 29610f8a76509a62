// Builds the figures' meshes into the build's assets: meshgen <assets folder>. Each part is a
// smooth blend of rounded solids with its colours painted into the vertices, simplified to its
// figure's share of triangles. The triangles each figure draws are printed and kept in the manifest.
#include "meshgen/Figures.h"
#include "meshgen/Tally.h"
#include "platform/render/MeshFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: meshgen <assets folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<meshgen::Part> parts = meshgen::Figures();
    std::vector<std::size_t> triangles;
    for (const meshgen::Part& part : parts) {
        const wb::render::MeshData mesh = meshgen::Make(part);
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
        triangles.push_back(mesh.indices.size() / 3);
        std::cout << part.name << ": " << triangles.back() << " triangles\n";
    }
    std::ostringstream table;
    for (const meshgen::FigureTriangles& f : meshgen::Tally(parts, triangles)) {
        table << f.figure << ": " << f.Total() << " triangles";
        if (f.held > 0)
            table << " (" << f.body << " and the largest gun's " << f.held << ")";
        table << "\n";
    }
    std::cout << table.str();
    // Written last, so it stands for the whole set.
    std::ofstream(root / "meshes/manifest.txt") << table.str();
    return 0;
}
