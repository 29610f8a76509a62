#include "ui/TopPanelController.h"

#include "base/Constants.h"
#include "data/GameDataLookup.h"
#include "flow/ContextRoot.h"
#include "platform/app/FrameServices.h"

#include <fmt/format.h>

namespace {

void SetText(const wb::Handle<wb::Text>& label, std::string text) {
    if (label)
        label->text = std::move(text);
}

void SetBar(const wb::Handle<wb::Slider>& bar, float value) {
    if (bar)
        bar->SetValue(value);
}

} // namespace

void TopPanelController::Start() {
    MonoInjectionExtension::Inject(*this);
    if (!playerData)
        return;
    auto& scheduler = GetEngine().Module<wb::ReactiveModule>().Scheduler();
    const IPlayerData& data = *playerData.Get();
    // Handlers run from the queue, which may drain between this component's destruction and its
    // teardown at the end of that frame.
    const auto alive = Watch();
    const auto observe = [&](const auto& property, auto handler) {
        property.ObserveOnMainThread(scheduler)
            .Subscribe([this, alive, handler](const auto& value) {
                if (alive.Alive())
                    (this->*handler)(value);
            })
            .AddTo(subscriptions);
    };
    observe(data.Level(), &TopPanelController::OnLevel);
    observe(data.Experience(), &TopPanelController::OnExperience);
    observe(data.Life(), &TopPanelController::OnLife);
    observe(data.CurEnemiesWave(), &TopPanelController::OnWave);
    observe(data.KilledEnemies(), &TopPanelController::OnKilled);
}

void TopPanelController::OnLevel(int level) {
    SetText(levelValue, std::to_string(level));
}

void TopPanelController::OnExperience(int experience) {
    // The level is read now, not when the experience changed: a bonus that raises the level writes
    // the experience first, and the bar must measure it against the new level's need.
    const LevelData* record =
        gameData && playerData ? FindLevelData(*gameData.Get(), playerData->Level().Value()) : nullptr;
    if (!record) {
        // Past the last level record experience has no target: the count alone, on a full bar.
        SetText(expValue, fmt::format("Exp: {0}", experience));
        SetBar(expSlider, 1.0f);
        return;
    }
    const int maxExp = record->MaxExp();
    SetText(expValue, fmt::format("Exp: {0}/{1}", experience, maxExp));
    SetBar(expSlider, static_cast<float>(experience) / static_cast<float>(maxExp));
}

void TopPanelController::OnLife(float life) {
    constexpr float MAX_LIFE = Constants::PLAYER_MAX_LIFE_VALUE;
    SetText(lifeValue, fmt::format("Life: {0} / {1}", static_cast<int>(life), static_cast<int>(MAX_LIFE)));
    SetBar(lifeSlider, life / MAX_LIFE);
}

void TopPanelController::OnWave(int wave) {
    const std::size_t waves = gameData ? gameData->EnemyWaves().size() : 0;
    SetText(waveValue, fmt::format("{0}/{1}", wave + 1, waves));
}

void TopPanelController::OnKilled(int killed) {
    SetText(killedEnemiesValue, std::to_string(killed));
}
