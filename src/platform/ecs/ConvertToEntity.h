#pragma once
#include "platform/ecs/EcsEntity.h"
#include "platform/scene/Component.h"

namespace wb {

/// Marks its object for conversion into an entity of the world for conversion (`EcsConversion`).
/// Objects present when a battle starts are converted by its conversion system; objects that
/// appear later are converted at their first start, so code that creates an object can still
/// change its providers' values right after creating it.
class ConvertToEntity final : public Component {
public:
    ConvertToEntity() { SetFrameSteps(0); }
    /// The entity made from this object; the null handle until converted.
    [[nodiscard]] EcsEntity Entity() const { return entity; }

protected:
    void Start() override;

private:
    friend class EcsConversion;
    EcsEntity entity;
};

} // namespace wb
