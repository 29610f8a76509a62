#pragma once
#include "base/Components.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/serialize/TypeRegistry.h"

#include <glm/vec3.hpp>

namespace wb {
struct GameClock;
class MeshRenderer;
} // namespace wb

/// Pulses the marker under the hero by ten per cent either way and turns it red for a little over
/// half a second when the hero is hit; a hit during the flash neither extends nor repeats it.
class PlayerPlaceAnimationSystem final : public wb::IEcsInitSystem, public wb::IEcsRunSystem {
public:
    /// Seconds the flash lasts (it ends at the first frame past it).
    static constexpr float FLASH_TIME = 0.5f;

    void Declare(wb::EcsInjector& inj) override { inj.Fields(filter, clock); }
    /// Reads the marker's scale and colour; the hero is already converted.
    void Init() override;
    void Run() override;

private:
    void SetColor(const wb::Color& color);

    const wb::GameClock* clock = nullptr;
    wb::EcsFilter<wb::Inc<MainPersPlaceComponent>>* filter = nullptr;
    wb::Color colorDamage{1.0f, 0.0f, 0.0f, 1.0f};
    wb::Handle<wb::MeshRenderer> meshRenderer;
    wb::Color normalColor;
    glm::vec3 scale{1.0f};
    /// Seconds since the pulse last restarted.
    float timer = 0.0f;
    bool damageNow = false;
};
