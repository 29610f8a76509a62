#pragma once
#include "platform/anim/AnimatorController.h"
#include "platform/serialize/LoadError.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wb {

/// Reads controller JSON (format in assets/controllers/README.md); `file` names it in messages.
/// Every problem is appended to `errors`; a controller with any problem is refused (nullptr), so an
/// animator never plays half a file.
std::shared_ptr<const AnimatorController>
ParseAnimatorController(const std::string& text, const std::string& file, LoadErrors& errors);
/// Reads and parses a controller file.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& file,
                                                                 LoadErrors& errors);

} // namespace wb
