/*
 * Copies the joystick's direction into the input components; without a joystick they keep their
 * last direction.
 */
#include "battle/systems/InputEventSystem.h"

#include "base/ISceneContext.h"
#include "platform/input/Joystick.h"

#include <glm/geometric.hpp>

void InputEventSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(sceneContext, filter);
}

void InputEventSystem::Run() {
    const wb::Joystick* joystick = sceneContext ? sceneContext->Joystick().Get() : nullptr;
    if (!joystick)
        return;
    glm::vec2 direction(joystick->Horizontal(), joystick->Vertical());
    // The check avoids dividing by zero at the centre; (0.3, 0.4) becomes (0.6, 0.8).
    if (const float length = glm::length(direction); length > 0.0f)
        direction /= length;
    for (int i : *filter)
        filter->Get<InputEventComponent>(i).Direction = glm::vec3(direction, 0.0f);
}
