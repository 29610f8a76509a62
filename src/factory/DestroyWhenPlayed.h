#pragma once
#include "platform/scene/Component.h"

#include <vector>

namespace wb {
class ParticleEffect;
}

/// Removes its object (an effect without an entity) once every particle effect on it and below it has
/// played out: none emits and none has a particle left. It starts watching when its object is first
/// active, so an explosion kept hidden until its blast stays until then.
class DestroyWhenPlayed final : public wb::Component {
protected:
    void Start() override;
    void Update() override;

private:
    std::vector<wb::Handle<wb::ParticleEffect>> effects;
};
