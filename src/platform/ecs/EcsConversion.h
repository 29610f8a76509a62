#pragma once
#include "platform/ecs/MapObjToEnt.h"
#include "platform/scene/Engine.h"

namespace wb {

class ConvertToEntity;
class EcsWorld;

/// Scene conversion of one engine: the world that marked objects are converted into, set while a
/// conversion system runs, and the object-to-entity map. Scene components reach it through
/// `GetEngine().Module<EcsConversion>()`.
class EcsConversion final : public EngineModule {
public:
    explicit EcsConversion(Engine& engine) : engine(engine) {}

    /// The world for conversion; null when no conversion system has it.
    [[nodiscard]] EcsWorld* World() const { return world; }
    [[nodiscard]] MapObjToEnt& Map() { return map; }

    /// Converts the marked object once: a new entity, one record from each provider on the object,
    /// and an entry in the map. Returns its entity; the null handle when there is no world.
    EcsEntity Convert(ConvertToEntity& marker);

private:
    friend class EcsConversionSystem;
    /// Makes `world` the world for conversion and converts every active marked object.
    void Begin(EcsWorld& target);
    /// Forgets the world and everything converted into it, before it is destroyed.
    void End(EcsWorld& ending);

    Engine& engine;
    EcsWorld* world = nullptr;
    MapObjToEnt map;
};

} // namespace wb
