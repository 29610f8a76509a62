#pragma once
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Engine.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace wb {

/// The animation controllers of one engine, read once per asset path from the engine's assets folder
/// (the `Resources` module's) and shared by every animator and clip player that names them.
class AnimatorControllers : public EngineModule {
public:
    explicit AnimatorControllers(Engine& engine) : engine(engine) {}

    /// The controller at an asset path without ".json" ("controllers/Zombie"). When it cannot be read,
    /// nullptr; the reason is logged once per path (a missing file as a warning, a broken one as errors).
    std::shared_ptr<const AnimatorController> Load(const std::string& path);

    /// Logs once per controller, type and name that an animator used a parameter the controller lacks.
    void WarnUnknownParameter(const AnimatorController& controller, std::string_view type,
                              std::string_view name);

private:
    Engine& engine;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
    std::set<std::pair<std::string, std::string>> warned; // controller file, "type name"
};

} // namespace wb
