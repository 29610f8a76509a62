/*
 * Press state and tint choice shared by the controls, with the walk up the hierarchy that lets one
 * locked group disable everything beneath it.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace wb {

bool GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group && group->IsAlive() && group->Enabled() && !group->interactable)
                return false;
    return true;
}

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(Owner());
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    // A press while locked is not recorded, so unlocking mid-press shows no pressed tint.
    pressed = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
}

Graphic* Selectable::TintTarget() const {
    if (Graphic* g = targetGraphic.Get())
        return g;
    // A handle that is set but yields no graphic gives null, not this object's own graphic.
    return targetGraphic.Empty() ? Owner().GetComponent<Graphic>() : nullptr;
}

Color Selectable::Tint(bool groupsAllow) const {
    // Disabled takes precedence over pressed.
    if (!interactable || !groupsAllow)
        return disabledColor;
    return pressed ? pressedColor : normalColor;
}

} // namespace wb
