#pragma once
#include "base/Components.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/app/FrameServices.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace wb::test {

/// Keeps the hits made in each frame: those standing when the per-frame group ends, just before it
/// drops them, and those made after it (by timers), which stand until the next frame's group.
class HitRecorder final : public IEcsRunSystem {
public:
    struct Hit {
        EcsEntity entity;
        BulletColliderEvent event;
    };

    void Declare(EcsInjector& inj) override { inj.Fields(filter); }
    void Run() override {
        hits.clear();
        for (int i : *filter)
            if (std::find(carried.begin(), carried.end(), filter->GetEntity(i)) == carried.end())
                hits.push_back({filter->GetEntity(i), filter->Get<BulletColliderEvent>(i)});
        carried.clear();
    }
    /// At the end of a frame: the hits still standing were made after the group and count for it.
    void AtFrameEnd() {
        for (int i : *filter) {
            hits.push_back({filter->GetEntity(i), filter->Get<BulletColliderEvent>(i)});
            carried.push_back(filter->GetEntity(i));
        }
    }
    /// The hit the entity took in the last frame, or null.
    [[nodiscard]] const BulletColliderEvent* On(const EcsEntity& entity) const {
        for (const Hit& hit : hits)
            if (hit.entity == entity)
                return &hit.event;
        return nullptr;
    }

private:
    EcsFilter<Inc<BulletColliderEvent>>* filter = nullptr;
    std::vector<Hit> hits;
    /// Counted at the end of the last frame, so not again when the group sees them.
    std::vector<EcsEntity> carried;
};

/// A battle in miniature on a real engine: one entity world, the systems under test in the battle's
/// two groups (one run at every frame update, its one-frame events dropped after it; one run at
/// every physics step), and `Engine::Frame` stepping both, the physics, the timers and the
/// main-thread queue in the game's own order. The groups get the engine's clock, random numbers,
/// scheduler and object-to-entity map after the services a test names.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr float STEP = GameClock::FIXED_STEP;
    /// The longest frame the engine runs (s).
    static constexpr float MAX_FRAME = 0.25f;

    BattleFixture() {
        engine.Module<Resources>().SetAssets(AssetFolder(WB_SOURCE_ASSETS));
        engine.Module<ReactiveModule>();
        engine.CreateObject("Battle").AddComponent<GroupRunner>().fixture = this;
    }
    ~BattleFixture() override {
        if (started) {
            systems->Destroy();
            physicsSystems->Destroy();
        }
    }

    /// Adds systems to the per-frame group, in order.
    template <class... S> void AddFrameSystems(std::unique_ptr<S>... added) {
        (systems->Add(std::move(added)), ...);
    }
    /// Adds systems to the physics group, in order.
    template <class... S> void AddPhysicsSystems(std::unique_ptr<S>... added) {
        (physicsSystems->Add(std::move(added)), ...);
    }
    /// Registers `services` (in this order, each under its pointer's type) and the engine's with both
    /// groups and initialises them within a frame of no length, as the battle starts inside a frame:
    /// what they queue for the main thread has arrived before their first run.
    template <class... Services> void Init(Services*... services) {
        auto recorder = std::make_unique<HitRecorder>();
        hitRecorder = recorder.get();
        systems->Add(std::move(recorder));
        systems->OneFrame<BulletColliderEvent>()
            .OneFrame<CollideWithBonusEvent>()
            .OneFrame<EquipNewWeaponEvent>();
        for (EcsSystems* group : {systems.get(), physicsSystems.get()}) {
            (group->Register(services), ...);
            EcsConversion& conversion = engine.Module<EcsConversion>();
            group->Register(&engine.Clock())
                .Register(&engine.Rng())
                .Register(&engine.Module<ReactiveModule>().Scheduler())
                .Register(&conversion)
                .Register(&conversion.Map());
            group->Init();
        }
        engine.Frame(0.0f);
        started = true;
    }

    /// `count` frames of `dt` seconds. The engine caps a frame at `MAX_FRAME`; a longer one runs
    /// with the clock sped up, so the systems still see the whole `dt`.
    void Frames(int count, float dt = STEP) {
        const float frame = std::min(dt, MAX_FRAME);
        engine.SetTimeScale(frame > 0.0f ? dt / frame : 1.0f);
        for (int i = 0; i < count; ++i) {
            engine.Frame(frame);
            if (hitRecorder)
                hitRecorder->AtFrameEnd();
        }
        engine.SetTimeScale(1.0f);
    }
    /// Runs frames until `done` holds or `seconds` have passed; returns the game time reached.
    template <class F> float RunUntil(F done, float seconds, float dt) {
        const float end = Now() + seconds;
        while (!done() && Now() < end)
            Frames(1, dt);
        return Now();
    }
    [[nodiscard]] float Now() const { return engine.Clock().time; }

    /// The power of the hit the entity took in the last frame, or 0.
    [[nodiscard]] float HitPower(const EcsEntity& entity) const {
        const BulletColliderEvent* hit = hitRecorder ? hitRecorder->On(entity) : nullptr;
        return hit ? hit->DamagePower : 0.0f;
    }
    /// Who dealt the hit the entity took in the last frame; unknown when it took none.
    [[nodiscard]] DamageSource HitSource(const EcsEntity& entity) const {
        const BulletColliderEvent* hit = hitRecorder ? hitRecorder->On(entity) : nullptr;
        return hit ? hit->Source : DamageSource{};
    }

    /// The hero at `pos`: a body without gravity and a "Model" child that plays the hero's controller,
    /// and its entity, in the object-to-entity map, with what the movement, the guns, the enemies and
    /// the damage read. It faces +x until a test turns it.
    EcsEntity MakeHero(const glm::vec3& pos = glm::vec3(0.0f)) {
        GameObject& object = engine.CreateObject("Hero");
        object.GetTransform().SetPosition(pos);
        heroBody = &object.AddComponent<Rigidbody>();
        heroBody->SetUseGravity(false);
        heroAnimator = &engine.CreateObject("Model", &object.GetTransform()).AddComponent<Animator>();
        heroAnimator->SetController("controllers/Hero");

        hero = world.NewEntity();
        engine.Module<EcsConversion>().Map().Set(object, hero);
        hero.Add<PlayerTag>();
        hero.Add<InputEventComponent>();
        hero.Add<MovableModelComponent>() = {4.0f, &object.GetTransform()};
        hero.Add<RigidbodyComponent>().Rigidbody = heroBody;
        hero.Add<MainPersPlaceComponent>();
        hero.Add<MainPersWeaponComponent>();
        hero.Add<MainPersAnimatorComponent>().animator = heroAnimator;
        return hero;
    }

    static Transform& TransformOf(const EcsEntity& entity) {
        return *entity.Get<MovableModelComponent>().Transform.Get();
    }

    Engine engine{5};
    EcsWorld world;
    std::unique_ptr<EcsSystems> systems = std::make_unique<EcsSystems>(world);
    std::unique_ptr<EcsSystems> physicsSystems = std::make_unique<EcsSystems>(world);
    EcsEntity hero;
    Rigidbody* heroBody = nullptr;
    Animator* heroAnimator = nullptr;

private:
    /// Runs the groups where the battle's startup does: the physics group at every fixed step, the
    /// per-frame group at every frame update.
    class GroupRunner final : public Component {
    public:
        BattleFixture* fixture = nullptr;

    protected:
        void FixedUpdate() override {
            if (fixture->started)
                fixture->physicsSystems->Run();
        }
        void Update() override {
            if (fixture->started)
                fixture->systems->Run();
        }
    };

    HitRecorder* hitRecorder = nullptr;
    bool started = false;
};

} // namespace wb::test
