/*
 * Ties the names used in scene files to the C++ classes and members behind them.
 */
#include "flow/root/CompositionTypesRegistration.h"

#include "flow/SceneContext.h"
#include "flow/root/GameContextRoot.h"
#include "platform/serialize/TypeRegistry.h"

void RegisterCompositionTypes() {
    auto& registry = wb::TypeRegistry::Global();
    registry.Component<GameContextRoot>("GameContextRoot");
    // Each string is separate from its member pointer: renaming a member needs no change to the
    // string, while changing a string breaks scenes that use it.
    registry.Component<SceneContext>("SceneContext")
        .Field("cameraRoot", &SceneContext::cameraRoot)
        .Field("camera", &SceneContext::camera)
        .Field("canvasScaler", &SceneContext::canvasScaler)
        .Field("levelRoot", &SceneContext::levelRoot)
        .Field("joystick", &SceneContext::joystick)
        .Field("gameStateRect", &SceneContext::gameStateRect)
        .Field("locationLight", &SceneContext::locationLight);
}
