#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

#include <string>

/// Tells a target whether a press on its interface element was a short tap (let go within 0.2 s:
/// false) or a long one (still held after `longTimeSec`: true, at that moment). A press let go in
/// between sends nothing.
class ShortLongTapsSender : public wb::Component,
                            public wb::IPointerDownHandler,
                            public wb::IPointerUpHandler {
public:
    ShortLongTapsSender() { SetFrameSteps(0); }

    /// Hold (s) that makes a long tap.
    float longTimeSec = 0.4f;
    wb::Handle<wb::GameObject> targetObj;
    /// Operation called on the target's components with the tap's kind.
    std::string targetFunc;
    /// Game time of the press.
    float timer = 0.0f;

    void Setup(wb::GameObject* tObj, const std::string& tFunc);

    void OnPointerDown(const wb::PointerEvent& event) override;
    void OnPointerUp(const wb::PointerEvent& event) override;
    /// Delayed call while the pointer is held: sends a long tap.
    void WaitForLongTap();
    static constexpr const char* WAIT_FOR_LONG_TAP = "WaitForLongTap";

private:
    void Send(bool longTap);
};
