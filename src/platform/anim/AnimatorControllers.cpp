/*
 * Hands out controllers by asset path: the first request for a path reads and parses its file, and
 * later ones get the cached result, even when that is nullptr. A file changed on disk is therefore
 * not picked up by a cache that has already been asked for it.
 */
#include "platform/anim/AnimatorControllers.h"

#include "platform/anim/ControllerLoader.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <filesystem>

namespace wb {

std::shared_ptr<const AnimatorController> AnimatorControllers::Load(const std::string& path) {
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    // A failure is cached too: thousands of animators naming one bad file log it once.
    auto& slot = cache[path];
    const auto file = engine.Module<Resources>().Assets().Resolve(path + ".json");
    if (!file) {
        log::Warning(
            "Animation controller \"{0}\" is not a path inside the assets folder; its animators do nothing",
            path);
        return nullptr;
    }
    // With ec the check answers false on a failure instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) {
        log::Warning("No animation controller \"{0}\" ({1}); its animators do nothing", path, file->string());
        return nullptr;
    }
    LoadErrors errors;
    slot = LoadAnimatorController(*file, errors);
    for (const LoadError& e : errors)
        log::Error(e.ToString());
    return slot;
}

void AnimatorControllers::WarnUnknownParameter(const AnimatorController& controller, std::string_view type,
                                               std::string_view name) {
    // emplace tells whether the pair is new; a repeat of the same type and name for this file ends
    // here.
    if (!warned.emplace(controller.file, std::string(type) + " " + std::string(name)).second)
        return;
    log::Warning("Animator: no {0} parameter \"{1}\" in {2}", type, name, controller.file);
}

} // namespace wb
