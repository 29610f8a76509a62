#pragma once
#include "data/GameDataProfiles.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

#include <memory>

/// Serves the designer tables to the scene. The five profile files are named in the scene data
/// (without ".json") and read when the component is created; each problem is logged as an error and
/// the records that loaded cleanly are served.
class GameData final : public wb::Component, public IGameData {
public:
    wb::AssetPath levelsProfile{"data/levels"};
    wb::AssetPath gunsProfile{"data/guns"};
    wb::AssetPath enemiesProfile{"data/enemies"};
    wb::AssetPath enemyWavesProfile{"data/waves"};
    wb::AssetPath levelUpProfile{"data/levelups"};

    const std::vector<LevelData>& Levels() const override { return profiles->Levels(); }
    const std::vector<GunData>& Guns() const override { return profiles->Guns(); }
    const std::vector<EnemyData>& Enemies() const override { return profiles->Enemies(); }
    const std::vector<WaveData>& EnemyWaves() const override { return profiles->EnemyWaves(); }
    const std::vector<LevelUpData>& LevelUpSchemes() const override { return profiles->LevelUpSchemes(); }

protected:
    void OnCreated() override;

private:
    std::shared_ptr<const GameDataProfiles> profiles = std::make_shared<GameDataProfiles>();
};
