#pragma once
#include <cstdint>

namespace wb {

class EcsWorld;

/// Names one entity of one world by id, generation and world. Destroying an entity bumps its
/// generation, so a handle kept from before reads as dead even after the id is reused. The
/// default handle is the null handle (no world, id 0, generation 0); id 0 is never an entity.
/// A handle must not outlive its world object (after `EcsWorld::Destroy` it reads as dead).
/// The record operations are defined in "platform/ecs/EcsWorld.h".
class EcsEntity {
public:
    EcsEntity() = default;

    [[nodiscard]] int Id() const { return id; }
    [[nodiscard]] uint32_t Gen() const { return gen; }
    [[nodiscard]] EcsWorld* World() const { return world; }
    [[nodiscard]] bool IsNull() const { return world == nullptr && id == 0 && gen == 0; }
    [[nodiscard]] bool IsAlive() const;

    /// Each reference to a record stays valid until the next record of type T is attached to any entity.
    /// The entity's record of type T, which it must have: asserts in debug builds; in release an error
    /// is logged and a blank stand-in returned, whose changes go nowhere. `TryGet` when it may lack one.
    template <class T> [[nodiscard]] T& Get() const;
    /// Attaches a value-initialised record of type T, which the entity must not have yet: asserts in
    /// debug builds; in release an error is logged and the record it has is returned as it is.
    template <class T> T& Add() const;
    /// The entity's record of type T, attaching a value-initialised one if it has none; for the rules
    /// that mean "get or add" (an event attached to a hit entity that may already carry one).
    template <class T> T& GetOrAdd() const;
    template <class T> [[nodiscard]] bool Has() const;
    /// The entity's record of type T, or nullptr; never attaches.
    template <class T> [[nodiscard]] T* TryGet() const;
    /// Removes the record of type T if present; removing the last record destroys the entity.
    template <class T> void Del() const;
    /// Destroys the entity with all its records; does nothing to a dead handle.
    void Destroy() const;

    friend bool operator==(const EcsEntity&, const EcsEntity&) = default;

private:
    friend class EcsWorld;
    EcsEntity(int id, uint32_t gen, EcsWorld* world) : id(id), gen(gen), world(world) {}

    int id = 0;
    uint32_t gen = 0;
    EcsWorld* world = nullptr;
};

} // namespace wb
