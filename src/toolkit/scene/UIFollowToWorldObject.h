#pragma once
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

/// An interface element that stays over a world object's screen point, shifted by `offset`.
/// Destroys its own object when the target is gone.
class UIFollowToWorldObject : public wb::Component {
public:
    UIFollowToWorldObject() { SetFrameSteps(FRAME_UPDATE); }

    wb::Handle<wb::Camera> wCam;
    /// Unused: the interface draws in screen pixels.
    wb::Handle<wb::Camera> uiCam;
    wb::Handle<wb::Transform> trObj;
    glm::vec2 offset{0.0f};
    wb::Handle<wb::RectTransform> parentRT;
    wb::Handle<wb::RectTransform> myRT;
    /// Not read.
    bool bordersConsidered = false;

    void Setup(wb::Camera* wCam, wb::Camera* uiCam, wb::Transform* trObj, glm::vec2 offset);

protected:
    void Update() override;
};
