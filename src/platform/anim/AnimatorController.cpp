/*
 * Finds parameters and states by name with a linear scan; the first match wins, so a later
 * duplicate is out of reach, and -1 stands for no match or a layer out of range.
 */
#include "platform/anim/AnimatorController.h"

namespace wb {

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        return -1;
    const auto& states = layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace wb
