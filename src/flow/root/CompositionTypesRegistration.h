#pragma once

/// Registers "GameContextRoot" and "SceneContext" (its fields cameraRoot, camera, canvasScaler,
/// levelRoot, joystick, gameStateRect, locationLight) for scene files.
void RegisterCompositionTypes();
