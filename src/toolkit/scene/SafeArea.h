#pragma once
#include "platform/scene/Engine.h"

#include <glm/glm.hpp>
#include <optional>

/// The part of the screen that no notch, rounded corner or system bar covers, in screen pixels
/// from the bottom-left. The whole screen unless the runner sets it.
class SafeArea final : public wb::EngineModule {
public:
    explicit SafeArea(wb::Engine& engine) : engine(engine) {}

    /// (x, y, width, height); the whole interface screen when none was set.
    [[nodiscard]] glm::vec4 Rect() const;
    void Set(glm::vec4 rect) { area = rect; }
    void Reset() { area.reset(); }

private:
    wb::Engine& engine;
    std::optional<glm::vec4> area;
};
