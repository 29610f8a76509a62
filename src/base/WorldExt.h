#pragma once
#include "platform/ecs/EcsWorld.h"

struct WorldExt {
    /// Raises an event on a new message entity that carries only a copy of `message`; returns that
    /// entity, or the null handle when there is no world (no battle is running).
    template <class T> static wb::EcsEntity SendMessage(wb::EcsWorld* world, const T& message) {
        if (!world)
            return {};
        const wb::EcsEntity entity = world->NewEntity();
        entity.Add<T>() = message;
        return entity;
    }
};
