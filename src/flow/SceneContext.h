/*
 * Each getter returns a copy of the handle in the public field behind it and checks nothing, so a
 * field left unset reaches the caller as it is and the caller has to test it.
 */
#pragma once
#include "base/ISceneContext.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

/// Hands out the scene objects the designer set on it, unchanged.
class SceneContext final : public wb::Component, public ISceneContext {
public:
    wb::Handle<wb::Transform> CameraRoot() const override { return cameraRoot; }
    // The method shares its name with the type it hands out, so inside this class the type must be
    // written with wb::.
    wb::Handle<wb::Camera> Camera() const override { return camera; }
    wb::Handle<wb::CanvasScaler> CanvasScaler() const override { return canvasScaler; }
    wb::Handle<wb::Transform> LevelRoot() const override { return levelRoot; }
    wb::Handle<wb::Joystick> Joystick() const override { return joystick; }
    wb::Handle<wb::RectTransform> GameStateRect() const override { return gameStateRect; }
    wb::Handle<wb::Light> LocationLight() const override { return locationLight; }

    // Scene data.
    wb::Handle<wb::Transform> cameraRoot;
    // RegisterCompositionTypes takes the address of these fields, so they have to stay public.
    wb::Handle<wb::Camera> camera;
    wb::Handle<wb::CanvasScaler> canvasScaler;
    wb::Handle<wb::Transform> levelRoot;
    wb::Handle<wb::Joystick> joystick;
    wb::Handle<wb::RectTransform> gameStateRect;
    wb::Handle<wb::Light> locationLight;
};
