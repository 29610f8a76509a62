/*
 * Places an interface arrow over or toward a world object. Setup stores the cameras and target,
 * looks up the collider, rectangles and canvas size once, and runs the first LateUpdate itself;
 * later frames reuse those handles. LateUpdate projects the target, clamps the arrow to the canvas
 * and starts a turn whose angle depends on IsOnScreen.
 */
#include "toolkit/scene/UIDirectToWorldObject.h"

#include "platform/app/FrameServices.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

void UIDirectToWorldObject::Setup(wb::Camera* worldCamera, wb::Camera* interfaceCamera, wb::Transform* target,
                                  glm::vec2 screenOffset, glm::vec3 targetOffset) {
    wCam = worldCamera;
    uiCam = interfaceCamera;
    trObj = target;
    offset = screenOffset;
    worldOffset = targetOffset;
    objCollider.Reset();
    if (target) {
        objCollider = target->Owner().GetComponent<wb::Collider>();
        // A target without a collider of its own borrows its parent's; the search goes no further
        // up.
        if (!objCollider && target->Parent())
            objCollider = target->Parent()->Owner().GetComponent<wb::Collider>();
    }
    wb::Transform* parent = GetTransform().Parent();
    parentRT = parent ? parent->Owner().GetComponent<wb::RectTransform>() : nullptr;
    myRT = Owner().GetComponent<wb::RectTransform>();
    // The size is read only here, so a canvas that changes size later needs another Setup.
    if (const auto* canvas = GetEngine().FindComponent<wb::Canvas>())
        canvasSize = canvas->Size();
    // Places the arrow at once rather than leaving it at its old position until the next late
    // update.
    LateUpdate();
}

void UIDirectToWorldObject::LateUpdate() {
    wb::Transform* target = trObj.Get();
    if (!target) {
        GetEngine().Destroy(Owner());
        return;
    }
    wb::Camera* camera = wCam.Get();
    wb::RectTransform* parent = parentRT.Get();
    wb::RectTransform* own = myRT.Get();
    if (!camera || !parent || !own)
        return;
    const glm::vec3 s = camera->WorldToScreenPoint(target->Position() + worldOffset);
    const auto local = parent->ScreenToLocal(glm::vec2(s));
    if (!local)
        return;
    const glm::vec2 l = *local + offset;
    const glm::vec2 half = canvasSize * 0.5f;
    // With a canvas of 800 by 600, a point at (1000, 100) is held at (400, 100).
    own->SetAnchoredPosition({std::clamp(l.x, -half.x, half.x), std::clamp(l.y, -half.y, half.y)});
    // The angle uses the unclamped point, so the arrow aims at the object and not at the canvas
    // edge: (100, 100) gives 45 degrees.
    const float angle = IsOnScreen() ? -90.0f : std::atan2(l.y, l.x) * 180.0f / glm::pi<float>();

    auto& tweens = GetEngine().Module<wb::TweenModule>().Tweens();
    // The target angle is set anew on each pass, so the previous turn must end first or two tweens
    // would write the same rotation.
    tweens.Kill(turn);
    wb::Transform& tr = GetTransform();
    turn = tweens.Play(wb::tween::Tween::To([&tr] { return tr.LocalEulerAngles(); },
                                            [&tr](const glm::vec3& e) { tr.SetLocalEulerAngles(e); },
                                            {0.0f, 0.0f, angle}, {0.5f}),
                       tr.Watch());
}

bool UIDirectToWorldObject::IsOnScreen() const {
    const wb::Transform* target = trObj.Get();
    if (!target)
        return false;
    const wb::Collider* collider = objCollider.Get();
    const wb::Camera* camera = wCam.Get();
    if (!collider) {
        wb::log::Warning("There is no collider on the object");
        return false;
    }
    if (!camera)
        return false;
    // The sphere around the collider's shape stands for its bounds.
    const wb::Transform& tr = collider->GetTransform();
    const auto shape = collider->Shape(tr.LossyScale());
    const float halfHeight = 0.5f * (shape.top - shape.bottom);
    const float across =
        shape.kind == wb::physics::Footprint::Kind::Circle ? shape.radius : glm::length(shape.halfSize);
    const glm::vec3 centre =
        tr.Position() + glm::vec3(shape.center.x, 0.5f * (shape.top + shape.bottom), shape.center.y);
    // The radius reaches the shape's farthest corner: half sizes 3 and 4 give 5 across, and with a
    // half height of 12 the radius is 13.
    return camera->View().SphereVisible(centre, std::sqrt(across * across + halfHeight * halfHeight));
}
