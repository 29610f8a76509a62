/*
 * Keeps an interface element on a world object's projected point. Setup caches the rectangles and
 * places the element at once; Update then repeats the projection, and destroys the element's
 * object when the target handle is empty.
 */
#include "toolkit/scene/UIFollowToWorldObject.h"

#include "platform/scene/Engine.h"

void UIFollowToWorldObject::Setup(wb::Camera* worldCamera, wb::Camera* interfaceCamera, wb::Transform* target,
                                  glm::vec2 screenOffset) {
    wCam = worldCamera;
    uiCam = interfaceCamera;
    trObj = target;
    offset = screenOffset;
    myRT = Owner().GetComponent<wb::RectTransform>();
    wb::Transform* parent = GetTransform().Parent();
    parentRT = parent ? parent->Owner().GetComponent<wb::RectTransform>() : nullptr;
    Update();
}

void UIFollowToWorldObject::Update() {
    wb::Transform* target = trObj.Get();
    if (!target) {
        GetEngine().Destroy(Owner());
        return;
    }
    wb::Camera* camera = wCam.Get();
    wb::RectTransform* own = myRT.Get();
    if (!camera || !own)
        return;
    const glm::vec2 s(camera->WorldToScreenPoint(target->Position()));
    // Without a parent rectangle the element sits in screen pixels.
    const wb::RectTransform* parent = parentRT.Get();
    // Both branches yield an optional, so a failed conversion to the parent's space leaves the
    // element where it was.
    const auto local = parent ? parent->ScreenToLocal(s) : std::optional<glm::vec2>(s);
    if (local)
        own->SetAnchoredPosition(*local + offset);
}
