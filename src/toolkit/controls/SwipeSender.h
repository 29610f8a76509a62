#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

#include <glm/vec2.hpp>

#include <string>

/// Turns a quick flick on its interface element into a call: `targetFunc` on `targetObj`, given the
/// flick as a share of the screen width, 0.05 s after the pointer came up.
class SwipeSender : public wb::Component, public wb::IPointerDownHandler, public wb::IPointerUpHandler {
public:
    SwipeSender() { SetFrameSteps(0); }

    /// Longest press (s) that still counts as a flick.
    float limitTimeSwap = 0.4f;
    wb::Handle<wb::GameObject> targetObj;
    std::string targetFunc;
    /// Game time of the press.
    float timer = 0.0f;
    /// Screen point of the press.
    glm::vec2 deltaStart{0.0f};
    /// The last flick, in screen widths.
    glm::vec2 delta{0.0f};

    /// Mostly sideways (three times more than up or down) and to the left.
    [[nodiscard]] static bool IsLeftSwipe(glm::vec2 delta);
    [[nodiscard]] static bool IsRightSwipe(glm::vec2 delta);

    void OnPointerDown(const wb::PointerEvent& event) override;
    void OnPointerUp(const wb::PointerEvent& event) override;
    /// Delayed call after a flick: calls the target with `delta`.
    void SendEvent();
    static constexpr const char* SEND_EVENT = "SendEvent";
};
