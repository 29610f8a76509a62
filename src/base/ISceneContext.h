#pragma once
#include "platform/scene/Object.h"

namespace wb {
class Camera;
class CanvasScaler;
class Joystick;
class Light;
class RectTransform;
class Transform;
} // namespace wb

/// A few objects of the game scene, as the designer set them; any may be empty.
class ISceneContext {
public:
    virtual ~ISceneContext() = default;

    /// The camera rig.
    [[nodiscard]] virtual wb::Handle<wb::Transform> CameraRoot() const = 0;
    /// The world camera.
    [[nodiscard]] virtual wb::Handle<wb::Camera> Camera() const = 0;
    /// The interface canvas that scales to the screen.
    [[nodiscard]] virtual wb::Handle<wb::CanvasScaler> CanvasScaler() const = 0;
    /// Root of the level.
    [[nodiscard]] virtual wb::Handle<wb::Transform> LevelRoot() const = 0;
    /// The on-screen joystick.
    [[nodiscard]] virtual wb::Handle<wb::Joystick> Joystick() const = 0;
    /// A rectangle of the battle interface.
    [[nodiscard]] virtual wb::Handle<wb::RectTransform> GameStateRect() const = 0;
    /// The level's main light.
    [[nodiscard]] virtual wb::Handle<wb::Light> LocationLight() const = 0;
};
