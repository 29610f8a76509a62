#pragma once
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "base/IStartup.h"
#include "base/IUISystem.h"
#include "platform/di/Service.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The battle's top panel: level, experience, life, wave and kills, kept current from the player
/// data. Every change reaches it through the main-thread queue, after the write that made it.
class TopPanelController : public wb::Component {
public:
    wb::Service<IGameData> gameData;
    wb::Service<IPlayerData> playerData;
    /// Injected; the panel does not use it.
    wb::Service<IUISystem> uiSystem;
    /// Injected; the panel does not use it.
    wb::Service<IStartup> startup;

    wb::Handle<wb::Text> expValue;
    /// 0..1.
    wb::Handle<wb::Slider> expSlider;
    wb::Handle<wb::Text> lifeValue;
    /// 0..1.
    wb::Handle<wb::Slider> lifeSlider;
    wb::Handle<wb::Text> levelValue;
    wb::Handle<wb::Text> waveValue;
    wb::Handle<wb::Text> killedEnemiesValue;

protected:
    void Start() override;

private:
    void OnLevel(int level);
    void OnExperience(int experience);
    void OnLife(float life);
    void OnWave(int wave);
    void OnKilled(int killed);

    wb::reactive::CompositeDisposable subscriptions;
};
