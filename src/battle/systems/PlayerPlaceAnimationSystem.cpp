/*
 * Animates the marker under the hero: a steady pulse of its size and a change of colour on damage.
 * `DamagedNow` is the request; `Run` answers it with the flash and clears it when the flash ends.
 */
#include "battle/systems/PlayerPlaceAnimationSystem.h"

#include "platform/core/Clock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

#include <cmath>

void PlayerPlaceAnimationSystem::Init() {
    if (filter->IsEmpty())
        return;
    const wb::Transform* place = filter->Get<MainPersPlaceComponent>(0).PlaceTr.Get();
    if (!place)
        return;
    // The pulse multiplies this stored scale, so it does not build up from frame to frame.
    scale = place->LocalScale();
    meshRenderer = place->Owner().GetComponent<wb::MeshRenderer>();
    if (meshRenderer)
        normalColor = meshRenderer->GetColor();
}

void PlayerPlaceAnimationSystem::Run() {
    if (filter->IsEmpty())
        return;
    MainPersPlaceComponent& place = filter->Get<MainPersPlaceComponent>(0);
    if (!damageNow && place.DamagedNow) {
        damageNow = true;
        SetColor(colorDamage);
        // The pulse reads the same timer, so it restarts too, from the marker's plain size, as
        // sin(0) is 0.
        timer = 0.0f;
    }
    timer += clock->deltaTime;
    if (wb::Transform* marker = place.PlaceTr.Get())
        marker->SetLocalScale(scale * (1.0f + 0.1f * std::sin(4.0f * timer)));
    if (damageNow && timer > FLASH_TIME) {
        damageNow = false;
        place.DamagedNow = false;
        timer = 0.0f;
        SetColor(normalColor);
    }
}

void PlayerPlaceAnimationSystem::SetColor(const wb::Color& color) {
    if (wb::MeshRenderer* renderer = meshRenderer.Get())
        renderer->SetColor(color);
}
