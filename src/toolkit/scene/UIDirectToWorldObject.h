#pragma once
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

/// An interface arrow that points at a world object: kept inside the canvas at the object's screen
/// point, turned toward it while it is off the screen, and pointing down over it while the object's
/// collider is in the world camera's view. Destroys its own object when the target is gone.
class UIDirectToWorldObject : public wb::Component {
public:
    UIDirectToWorldObject() { SetFrameSteps(LATE_UPDATE); }

    wb::Handle<wb::Camera> wCam;
    /// Unused: the interface draws in screen pixels.
    wb::Handle<wb::Camera> uiCam;
    wb::Handle<wb::Transform> trObj;
    wb::Handle<wb::Collider> objCollider;
    /// Added to the arrow's place (canvas units).
    glm::vec2 offset{0.0f};
    /// Added to the target's position (world units).
    glm::vec3 worldOffset{0.0f};
    wb::Handle<wb::RectTransform> parentRT;
    wb::Handle<wb::RectTransform> myRT;
    glm::vec2 canvasSize{0.0f};

    void Setup(wb::Camera* wCam, wb::Camera* uiCam, wb::Transform* trObj, glm::vec2 offset,
               glm::vec3 worldOffset);
    /// Whether the target's collider is in the world camera's view (warns when it has none).
    [[nodiscard]] bool IsOnScreen() const;

protected:
    void LateUpdate() override;

private:
    wb::tween::TweenHandle turn;
};
