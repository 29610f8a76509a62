/*
 * Adds up triangle counts per figure, keeping the figures in the order in which their first part
 * appears.
 */
#include "meshgen/Tally.h"

#include <algorithm>
#include <cassert>
#include <filesystem>

namespace meshgen {

std::vector<FigureTriangles> Tally(const std::vector<Part>& parts,
                                   const std::vector<std::size_t>& triangles) {
    assert(parts.size() == triangles.size() && "one count per part");
    std::vector<FigureTriangles> out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The folder directly above the last name: "meshes/Zombie_A/Head" gives "Zombie_A".
        const std::string figure = std::filesystem::path(parts[i].name).parent_path().filename().string();
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const FigureTriangles& f) { return f.figure == figure; });
        if (it == out.end())
            it = out.insert(out.end(), FigureTriangles{figure});
        // Parts with no uses are alternatives, so only the largest counts: 300 and 500 give 500. A
        // 200-triangle part used twice adds 400.
        if (parts[i].uses == 0)
            it->held = std::max(it->held, triangles[i]);
        else
            it->body += triangles[i] * static_cast<std::size_t>(parts[i].uses);
    }
    return out;
}

} // namespace meshgen
