/*
 * Polls a screen test through a repeating named call and raises an event only when the answer
 * differs from the stored one.
 */
#include "toolkit/scene/ScreenEnterExitEvents.h"

#include "platform/render/RenderModule.h"
#include "platform/routine/Routines.h"

void ScreenEnterExitEvents::Start() {
    if (!camera)
        camera = wb::Camera::Main(GetEngine());
    // Sets the baseline, so an object that starts on the screen raises no enter event.
    meInScreen = InScreen();
    GetEngine().Module<wb::Routines>().Invoke(*this, "EventsScanner", 0.1f, 0.5f);
}

void ScreenEnterExitEvents::OnDestroyed() {
    if (auto* routines = GetEngine().FindModule<wb::Routines>())
        routines->CancelInvoke(*this, "EventsScanner");
}

void ScreenEnterExitEvents::EventsScanner() {
    const bool now = InScreen();
    if (now == meInScreen)
        return;
    meInScreen = now;
    if (now)
        OnScreenEnter.Invoke();
    else
        OnScreenExit.Invoke();
}

bool ScreenEnterExitEvents::InScreen() const {
    const wb::Camera* cam = camera.Get();
    if (!cam)
        return false;
    const glm::vec3 s = cam->WorldToScreenPoint(GetTransform().Position());
    const auto& screen = GetEngine().Module<wb::RenderModule>();
    // The upper edges are exclusive: at a width of 1920, x = 1919.5 is inside and 1920 is outside.
    return s.x >= 0.0f && s.x < static_cast<float>(screen.ScreenWidth()) && s.y >= 0.0f &&
           s.y < static_cast<float>(screen.ScreenHeight());
}
