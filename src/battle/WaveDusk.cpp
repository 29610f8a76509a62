/*
 * Blends the light, ambient, fog and sky from the scene's own look toward dusk as the wave number
 * grows. `Start` stores the day values and subscribes to the wave, the subscription only sets
 * `target`, and `Update` moves `dusk` toward it and calls `Apply`.
 */
#include "battle/WaveDusk.h"

#include "flow/ContextRoot.h"
#include "platform/app/FrameServices.h"

#include <glm/common.hpp>

#include <algorithm>

namespace {

wb::Color Mix(const wb::Color& a, const wb::Color& b, float t) {
    return {glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t)};
}

} // namespace

void WaveDusk::Start() {
    MonoInjectionExtension::Inject(*this);
    // `Apply` writes to these same objects, so it must blend from a stored copy; blending from the
    // current values would compound each frame.
    if (light)
        day.intensity = light->Intensity();
    if (settings) {
        day.ambientSky = settings->ambientSky;
        day.ambientGround = settings->ambientGround;
        day.fog = settings->fogColor;
    }
    if (camera)
        day.sky = camera->BackgroundColor();
    if (!playerData)
        return;
    auto& scheduler = GetEngine().Module<wb::ReactiveModule>().Scheduler();
    const auto alive = Watch();
    playerData->CurEnemiesWave()
        .ObserveOnMainThread(scheduler)
        .Subscribe([this, alive](int wave) {
            // With `duskWave` 9, wave 3 gives 0.33 and wave 12 is held at 1.
            if (alive.Alive())
                target = std::clamp(static_cast<float>(wave) / static_cast<float>(std::max(duskWave, 1)),
                                    0.0f, 1.0f);
        })
        .AddTo(subscriptions);
}

void WaveDusk::Update() {
    if (dusk == target)
        return;
    // `fadeSeconds` covers the full range from 0 to 1: at 4 s, a shift of 1/9 takes about 0.44 s.
    const float step = fadeSeconds > 0.0f ? Clock().deltaTime / fadeSeconds : 1.0f;
    dusk = dusk < target ? std::min(dusk + step, target) : std::max(dusk - step, target);
    Apply();
}

void WaveDusk::Apply() {
    // The boss's siren swaps the light's colour, so dusk works on its intensity alone.
    if (light)
        light->SetIntensity(glm::mix(day.intensity, day.intensity * duskIntensity, dusk));
    if (settings) {
        settings->ambientSky = Mix(day.ambientSky, duskAmbientSky, dusk);
        settings->ambientGround = Mix(day.ambientGround, duskAmbientGround, dusk);
        settings->fogColor = Mix(day.fog, duskSky, dusk);
    }
    if (camera)
        camera->SetBackgroundColor(Mix(day.sky, duskSky, dusk));
}
