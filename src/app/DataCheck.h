#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace wb::app {

/// Every problem of the data under `assets`: the game profiles and their cross-references, and every
/// scene, template and animation controller file (shape, field types, references, named assets).
/// One line each.
/// Types must be registered first.
std::vector<std::string> CheckAllData(const std::filesystem::path& assets);

} // namespace wb::app
