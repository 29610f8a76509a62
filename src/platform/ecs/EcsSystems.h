#pragma once
#include "platform/ecs/EcsInjector.h"
#include "platform/ecs/EcsWorld.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wb {

/// Base of every system. `Declare` lists the fields the group fills before the first step runs; a
/// system reaches the world, its filters and its services through these fields only:
///
///     class DamageSystem : public IEcsRunSystem {
///         void Declare(EcsInjector& inj) override { inj.Fields(_world, _filter, _playerLogic); }
///         void Run() override {
///             for (int i : *_filter) {
///                 auto& hit = _filter->Get<BulletColliderEvent>(i);
///                 ...
///                 _filter->GetEntity(i).Add<DyingEnemyTag>(); // leaves _filter when the loop ends
///             }
///         }
///         EcsWorld* _world = nullptr;
///         EcsFilter<Inc<EnemyComponent, BulletColliderEvent>, Exc<DyingEnemyTag>>* _filter = nullptr;
///         IPlayerLogic* _playerLogic = nullptr;
///     };
class IEcsSystem {
public:
    virtual ~IEcsSystem() = default;
    virtual void Declare(EcsInjector&) {}
};

/// The steps a system may have; a system derives from those it needs.
class IEcsPreInitSystem : public virtual IEcsSystem {
public:
    virtual void PreInit() = 0;
};
class IEcsInitSystem : public virtual IEcsSystem {
public:
    virtual void Init() = 0;
};
class IEcsRunSystem : public virtual IEcsSystem {
public:
    virtual void Run() = 0;
};
class IEcsDestroySystem : public virtual IEcsSystem {
public:
    virtual void Destroy() = 0;
};
class IEcsPostDestroySystem : public virtual IEcsSystem {
public:
    virtual void PostDestroy() = 0;
};

/// An ordered group of systems over one world; owns its systems.
///   Init: fill every system's declared fields, then every PreInit in order, then every Init in order.
///   A system with a field left empty takes no step at all (see `EcsInjector`).
///   Run: every active run system in order.
///   Destroy: every Destroy step last to first, then every PostDestroy step last to first.
/// Systems, one-frame steps and services are added before Init.
class EcsSystems {
public:
    static constexpr int NOT_FOUND = -1;

    explicit EcsSystems(EcsWorld& world) : world(world) {}
    /// Runs the destroy steps if the group was initialised and not destroyed yet.
    ~EcsSystems();
    EcsSystems(const EcsSystems&) = delete;
    EcsSystems& operator=(const EcsSystems&) = delete;

    /// Appends a system; a named system must be a run system and can be found by `GetNamedRunSystem`.
    EcsSystems& Add(std::unique_ptr<IEcsSystem> system, std::string name = {});
    /// Appends a step that removes every record of type T from the world when the group reaches it.
    template <class T> EcsSystems& OneFrame();
    /// Registers a service for the systems' fields (before Init) under each interface it serves, in
    /// order: `Register<IPlayerData, IPlayerLogic>(&playerLogic)`; with no interface named, under its
    /// own type: `Register(&clock)`. A field of type `I*` receives the first service registered under
    /// `I`; one registered through a pointer to const fills only `const I*` fields. A null service
    /// registers nothing.
    template <class... I, class T> EcsSystems& Register(T* service);

    void Init();
    void Run();
    void Destroy();

    /// Index of the run system added under this name, or NOT_FOUND.
    [[nodiscard]] int GetNamedRunSystem(std::string_view name) const;
    /// Switches a run system on or off; an inactive one keeps its state and is skipped by `Run`.
    void SetRunSystemState(int index, bool active);
    [[nodiscard]] bool GetRunSystemState(int index) const;

    [[nodiscard]] EcsWorld& World() const { return world; }

private:
    enum class Stage { Building, Running, Destroyed };
    struct Entry {
        std::unique_ptr<IEcsSystem> system;
        std::string name;
        /// Every declared field was filled; a system left unwired takes no step.
        bool wired = true;
    };
    struct RunEntry {
        IEcsRunSystem* system;
        /// Index in `systems`.
        int entry;
        bool active = true;
        bool wired = true;
    };

    template <class I, class T> void AddService(T* service);

    EcsWorld& world;
    std::vector<Entry> systems;
    std::vector<RunEntry> runSystems;
    std::vector<detail::EcsService> services;
    Stage stage = Stage::Building;
};

namespace detail {

template <class T> class EcsOneFrameSystem final : public IEcsRunSystem {
public:
    void Declare(EcsInjector& inj) override { inj.Fields(world); }
    void Run() override { world->RemoveAll<T>(); }

private:
    EcsWorld* world = nullptr;
};

} // namespace detail

template <class T> EcsSystems& EcsSystems::OneFrame() {
    return Add(std::make_unique<detail::EcsOneFrameSystem<T>>());
}

template <class... I, class T> EcsSystems& EcsSystems::Register(T* service) {
    if (!service)
        return *this;
    if constexpr (sizeof...(I) == 0) {
        AddService<T>(service);
    } else {
        static_assert((std::is_convertible_v<T*, I*> && ...),
                      "a service is registered under interfaces it serves");
        (AddService<I>(service), ...);
    }
    return *this;
}

template <class I, class T> void EcsSystems::AddService(T* service) {
    I* asInterface = service;
    services.push_back({detail::EcsServiceTypeIndex<I>(),
                        const_cast<void*>(static_cast<const void*>(asInterface)), std::is_const_v<I>});
}

} // namespace wb
