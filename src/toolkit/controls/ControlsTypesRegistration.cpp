/*
 * Tells the global type registry the names of the touch, keyboard, slider, swipe and tap controls,
 * with their fields and operations. RegisterControlsTypes goes through three groups: joysticks,
 * relays that pass commands to a target, and gestures. Fields inherited from a shared C++ base are
 * added by a small template, which is run on the builder of each concrete type, so such a list is
 * written once but registered for each type.
 */
#include "toolkit/controls/ControlsTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "toolkit/controls/EventsParentPropagator.h"
#include "toolkit/controls/JoystickCommands.h"
#include "toolkit/controls/KeyboardJoystick.h"
#include "toolkit/controls/ShortLongTapsSender.h"
#include "toolkit/controls/SimpleTouchJoystick.h"
#include "toolkit/controls/SlidersJoystick.h"
#include "toolkit/controls/SwipeController.h"
#include "toolkit/controls/SwipeSender.h"
#include "toolkit/controls/TapTouchJoystick.h"
#include "toolkit/controls/TouchJoystick.h"
#include "toolkit/controls/UniversalJoystick.h"

namespace {

/// The fields both two-button joysticks declare.
template <class T> wb::TypeBuilder<T>& TwoButtonFields(wb::TypeBuilder<T>& b) {
    using Axis = float T::*;
    using Flag = bool T::*;
    // A member pointer carries the class that declares the member, not T, in its type. The casts
    // turn it into a pointer to a member of T, which requires T to derive from TwoButtonJoystick.
    return b.Field("horizontal", static_cast<Axis>(&TwoButtonJoystick::horizontal))
        .Field("vertical", static_cast<Axis>(&TwoButtonJoystick::vertical))
        .Field("leftFlag", static_cast<Flag>(&TwoButtonJoystick::leftFlag))
        .Field("rightFlag", static_cast<Flag>(&TwoButtonJoystick::rightFlag));
}

/// The fields both swipe detectors declare.
template <class T> wb::TypeBuilder<T>& SwipeFields(wb::TypeBuilder<T>& b) {
    // Each cast spells out the member's type, so changing a type in SwipeDetector means changing
    // it here too. The same builder is returned, which lets a caller add its own fields to the
    // chain.
    return b.Field("SwipeLimit", static_cast<float T::*>(&SwipeDetector::SwipeLimit))
        .Field("Camera", static_cast<wb::Handle<wb::Camera> T::*>(&SwipeDetector::Camera))
        .Field("MoveParent", static_cast<bool T::*>(&SwipeDetector::MoveParent))
        .Field("dragStartOffset", static_cast<float T::*>(&SwipeDetector::dragStartOffset))
        .Field("dragStartOffsetParent", static_cast<float T::*>(&SwipeDetector::dragStartOffsetParent))
        .Field("startPos", static_cast<glm::vec3 T::*>(&SwipeDetector::startPos))
        .Field("startPosParent", static_cast<glm::vec3 T::*>(&SwipeDetector::startPosParent));
}

/// The target of both command senders.
template <class T> wb::TypeBuilder<T>& SenderTarget(wb::TypeBuilder<T>& b) {
    // Returning the builder lets both senders go on with their own commands after the shared
    // target.
    return b.Field("target", static_cast<wb::Handle<wb::GameObject> T::*>(&JoystickCommandSender::target));
}

// The text names are what scene data refers to, so they have to stay as they are even when a
// member is renamed. Types with no operation here offer only their fields by name.
void RegisterJoysticks(wb::TypeRegistry& r) {
    r.Component<TouchJoystick>("TouchJoystick")
        .Field("radius", &TouchJoystick::radius)
        .Field("handle", &TouchJoystick::handle)
        .Field("camera", &TouchJoystick::camera)
        .Field("Direction", &TouchJoystick::Direction)
        .Field("DirectionNoNormalized", &TouchJoystick::DirectionNoNormalized)
        .Field("Shooting", &TouchJoystick::Shooting)
        .Field("TouchingNow", &TouchJoystick::TouchingNow)
        .Operation("OnPressedShootingButton", &TouchJoystick::OnPressedShootingButton)
        .Operation("OnPressedDownShooting", &TouchJoystick::OnPressedDownShooting)
        .Operation("OnPressedUpShooting", &TouchJoystick::OnPressedUpShooting);
    // The builder is kept in a variable because TwoButtonFields takes a non-const reference, to
    // which a temporary cannot bind.
    auto tap = r.Component<TapTouchJoystick>("TapTouchJoystick");
    TwoButtonFields(tap)
        .Operation("OnPressedLeft", &TapTouchJoystick::OnPressedLeft)
        .Operation("OnPressedRight", &TapTouchJoystick::OnPressedRight);
    auto keyboard = r.Component<KeyboardJoystick>("KeyboardJoystick");
    // Only this field is the keyboard's own; the other four come from the helper. Unlike the tap
    // joystick, it registers no operations for buttons to call.
    keyboard.Field("vertKoeff", &KeyboardJoystick::vertKoeff);
    TwoButtonFields(keyboard);
    r.Component<SlidersJoystick>("SlidersJoystick")
        .Field("dir", &SlidersJoystick::dir)
        .Field("pressedButton", &SlidersJoystick::pressedButton)
        .Operation("OnSliderAngle", &SlidersJoystick::OnSliderAngle)
        .Operation("OnPressedSailOnOff", &SlidersJoystick::OnPressedSailOnOff)
        .Operation("OnSliderPower", &SlidersJoystick::OnSliderPower)
        .Operation("OnValueAnglePower", &SlidersJoystick::OnValueAnglePower)
        .Operation("OnPressedButton", &SlidersJoystick::OnPressedButton);
    // Registers state only: there is no operation, so a scene event has no method to name on this
    // type.
    r.Component<SimpleTouchJoystick>("SimpleTouchJoystick")
        .Field("maxValueOfScreenWidth", &SimpleTouchJoystick::maxValueOfScreenWidth)
        .Field("dir", &SimpleTouchJoystick::dir)
        .Field("pressed", &SimpleTouchJoystick::pressed)
        .Field("startTap", &SimpleTouchJoystick::startTap);
}

// The universal joystick and both command senders each have a target field. For the senders it is
// inherited from JoystickCommandSender, so it goes through the helper, while UniversalJoystick
// names its own directly.
void RegisterRelays(wb::TypeRegistry& r) {
    r.Component<UniversalJoystick>("UniversalJoystick").Field("target", &UniversalJoystick::target);
    // Press and release have separate command fields and separate operations, so a scene button
    // needs both events bound to send both.
    auto button = r.Component<JoystickButtonCommand>("JoystickButtonCommand");
    SenderTarget(button)
        .Field("pressedCommand", &JoystickButtonCommand::pressedCommand)
        .Field("unpressedCommand", &JoystickButtonCommand::unpressedCommand)
        .Operation("OnPressedMe", &JoystickButtonCommand::OnPressedMe)
        .Operation("OnUnpressedMe", &JoystickButtonCommand::OnUnpressedMe);
    // A slider has a single command, sent through one operation.
    auto slider = r.Component<JoystickSliderCommand>("JoystickSliderCommand");
    SenderTarget(slider)
        .Field("command", &JoystickSliderCommand::command)
        .Operation("OnSliderChangeValue", &JoystickSliderCommand::OnSliderChangeValue);
}

void RegisterGestures(wb::TypeRegistry& r) {
    // This detector adds nothing to the shared swipe fields, so the returned builder is not used
    // further.
    auto swipe = r.Component<SwipeController>("SwipeController");
    SwipeFields(swipe);
    auto inputSwipe = r.Component<InputSwipeController>("InputSwipeController");
    // The shared fields go in first, then the one field that only this detector has.
    SwipeFields(inputSwipe).Field("pressedNow", &InputSwipeController::pressedNow);
    // The operation name comes from the class's own SEND_EVENT constant, so code that uses the
    // constant and this entry cannot drift apart. Replacing it with a literal would lose that
    // link.
    r.Component<SwipeSender>("SwipeSender")
        .Field("limitTimeSwap", &SwipeSender::limitTimeSwap)
        .Field("targetObj", &SwipeSender::targetObj)
        .Field("targetFunc", &SwipeSender::targetFunc)
        .Field("timer", &SwipeSender::timer)
        .Field("deltaStart", &SwipeSender::deltaStart)
        .Field("delta", &SwipeSender::delta)
        .Operation(SwipeSender::SEND_EVENT, &SwipeSender::SendEvent);
    // Named through WAIT_FOR_LONG_TAP for the same reason as the swipe sender's operation.
    r.Component<ShortLongTapsSender>("ShortLongTapsSender")
        .Field("longTimeSec", &ShortLongTapsSender::longTimeSec)
        .Field("targetObj", &ShortLongTapsSender::targetObj)
        .Field("targetFunc", &ShortLongTapsSender::targetFunc)
        .Field("timer", &ShortLongTapsSender::timer)
        .Operation(ShortLongTapsSender::WAIT_FOR_LONG_TAP, &ShortLongTapsSender::WaitForLongTap);
    // Registered by name alone, with no fields or operations to set or call.
    r.Component<EventsParentPropagator>("EventsParentPropagator");
}

} // namespace

// No type in these groups declares a registered base, so no group relies on another having run
// first. A new control has to be added to one of them before scene files can use its name.
void RegisterControlsTypes() {
    auto& registry = wb::TypeRegistry::Global();
    RegisterJoysticks(registry);
    RegisterRelays(registry);
    RegisterGestures(registry);
}
