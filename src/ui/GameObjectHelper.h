#pragma once
#include "platform/resources/Template.h"
#include "platform/scene/Engine.h"

/// Scene helpers of the interface.
struct GameObjectHelper {
    GameObjectHelper() = delete;

    /// Copies `prefab` and makes the copy a child of `root` keeping its world placement; then local
    /// position zero when `zeroPos` and local scale one when `oneScale`. None when the copy fails.
    static wb::GameObject* Instantiate(wb::Engine& engine, const wb::Template& prefab, wb::Transform* root,
                                       bool zeroPos, bool oneScale);
};
