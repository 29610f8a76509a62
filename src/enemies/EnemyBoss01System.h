#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/serialize/TypeRegistry.h"

#include <vector>

class IBattleFactory;
class IGameData;
class IPlayerLogic;
class ISceneContext;
class ISoundBase;
class IStartup;

namespace wb {
class Animator;
class Random;
class Transform;
struct GameClock;
namespace reactive {
class Scheduler;
}
} // namespace wb

/// The boss fight, at every physics step of boss mode. Each boss drops from the sky onto its place,
/// then idles, throws a fireball at the hero from one hand and walks at him, round and round; a
/// siren sounds every `SIREN_PERIOD` and the level's light flashes red for `RED_LIGHT_TIME`. The step
/// after the last living boss is marked dying the battle is won. Bosses that never lived win nothing.
class EnemyBoss01System final : public wb::IEcsRunSystem {
public:
    /// Boss states in `EnemyBossTag.State`.
    static constexpr int DROP_IN = 0;
    static constexpr int IDLE = 1;
    static constexpr int THROW = 2;
    static constexpr int WALK = 3;

    /// Seconds of the drop from the sky.
    static constexpr float DROP_TIME = 1.0f;
    /// Seconds into a throw at which the fireball leaves the hand.
    static constexpr float THROW_AT = 0.9f;
    /// Seconds after a throw starts until the animator's "attack" goes back to 0.
    static constexpr float ATTACK_RESET_TIME = 0.25f;
    /// Push of a walking boss per second of step, along the way to the hero: 35 × 50, so 35 at the
    /// 1/50 s step.
    static constexpr float WALK_FORCE = 35.0f * 50.0f;
    static constexpr float SIREN_PERIOD = 3.0f;
    static constexpr float RED_LIGHT_TIME = 0.8f;
    static constexpr wb::Color RED_LIGHT{0.8f, 0.0f, 0.0f, 1.0f};
    /// Tag of what the fireballs hit.
    static constexpr const char* TARGET_TAG = "Player";

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    void SirenAndLight(float dt);
    void CheckVictory();
    void DropIn(EnemyBossTag& boss, wb::Transform& tr, float dt);
    void Idle(EnemyBossTag& boss, const AnimatorModelComponent& model, float dt);
    void Throw(EnemyBossTag& boss, const AnimatorModelComponent& model, const wb::Transform* hero, float dt);
    void Walk(EnemyBossTag& boss, int index, const wb::Transform* hero, float dt);
    /// Sets "attack" back to 0 on every boss whose reset is pending.
    void ResetAttacks();

    const wb::GameClock* clock = nullptr;
    wb::Random* rng = nullptr;
    wb::reactive::Scheduler* scheduler = nullptr;
    wb::EcsWorld* _world = nullptr;
    IGameData* gameData = nullptr;
    IBattleFactory* battleFactory = nullptr;
    IPlayerLogic* playerLogic = nullptr;
    ISoundBase* soundBase = nullptr;
    ISceneContext* sceneContext = nullptr;
    IStartup* startup = nullptr;
    wb::EcsFilter<wb::Inc<PlayerTag, MovableModelComponent>>* filterPlayer = nullptr;
    wb::EcsFilter<wb::Inc<EnemyBossTag, MovableModelComponent, AnimatorModelComponent, RigidbodyComponent>,
                  wb::Exc<DyingEnemyTag>>* filterBoss = nullptr;
    /// Living bosses at the end of the previous step.
    int prevBossesCount = 0;
    /// Seconds since the last siren.
    float bossSireneTimer = 0.0f;
    /// The light's colour before the red flash.
    wb::Color lightColor;
    /// The light shows the red flash.
    bool lightSelector = false;
    /// The pending "attack" resets: one bag, ended as a whole by its first tick.
    wb::reactive::CompositeDisposable disposables;
    /// The animators those resets are for; all of them are reset at that tick, so no boss is left
    /// with a stale "attack".
    std::vector<wb::Handle<wb::Animator>> pendingResets;
};
