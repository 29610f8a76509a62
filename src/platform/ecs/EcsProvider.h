#pragma once
#include "platform/ecs/EcsWorld.h"
#include "platform/scene/Component.h"

namespace wb {

/// A scene component that, when its object is converted, attaches a record to the object's entity.
class EcsProviderBase : public Component {
public:
    EcsProviderBase() { SetFrameSteps(0); }
    virtual void Provide(const EcsEntity& entity) = 0;
};

/// Provider of one record type whose value the designer sets (or creating code overwrites before
/// the object is converted): `class BombTagProvider : public MonoProvider<BombTag> {};`
template <class T> class MonoProvider : public EcsProviderBase {
public:
    T value{};

    void Provide(const EcsEntity& entity) override { entity.Add<T>() = value; }
};

} // namespace wb
