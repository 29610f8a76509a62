#pragma once
#include "base/IPlayerData.h"
#include "platform/di/Service.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Component.h"

/// Evening falls over the arena as the waves go on: the light dims and the sky, ambient and fog
/// drift to dusk colours, reaching them at `duskWave`. Looks only; the rules never read it.
class WaveDusk : public wb::Component {
public:
    wb::Service<IPlayerData> playerData;

    wb::Handle<wb::Light> light;
    wb::Handle<wb::RenderSettings> settings;
    wb::Handle<wb::Camera> camera;
    /// Wave index (from 0) at which dusk is full.
    int duskWave = 9;
    /// Light intensity at full dusk, as a share of the scene's own.
    float duskIntensity = 0.62f;
    wb::Color duskSky{0.36f, 0.36f, 0.5f, 1.0f};
    wb::Color duskAmbientSky{0.3f, 0.3f, 0.44f, 1.0f};
    wb::Color duskAmbientGround{0.2f, 0.17f, 0.18f, 1.0f};
    /// Seconds a change of wave takes to settle.
    float fadeSeconds = 4.0f;

    /// How far dusk has come, 0 (day) to 1.
    [[nodiscard]] float Dusk() const { return dusk; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Day {
        float intensity = 1.0f;
        wb::Color sky;
        wb::Color ambientSky;
        wb::Color ambientGround;
        wb::Color fog;
    };
    void Apply();

    Day day;
    float dusk = 0.0f;
    float target = 0.0f;
    wb::reactive::CompositeDisposable subscriptions;
};
