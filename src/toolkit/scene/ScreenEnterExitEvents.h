#pragma once
#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

/// Tells when its object comes onto the screen and when it leaves it, checking twice a second.
/// On the screen means the camera's screen point of its position lies within the screen.
class ScreenEnterExitEvents : public wb::Component {
public:
    ScreenEnterExitEvents() { SetFrameSteps(0); }

    wb::Event<> OnScreenEnter;
    wb::Event<> OnScreenExit;
    /// The main camera when not set.
    wb::Handle<wb::Camera> camera;
    bool meInScreen = false;

    /// Compares the state with the last one and raises the event of a change.
    void EventsScanner();

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    [[nodiscard]] bool InScreen() const;
};
