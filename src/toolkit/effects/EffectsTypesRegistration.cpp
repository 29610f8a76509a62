/*
 * Fills the global type registry with the effect components, giving each a name, its member
 * pointers as fields and, for some, operations bound to methods. RegisterEffectsTypes is the entry
 * point and hands one registry to three groups: animators, movers and lifetime components. The
 * strings are the names scene files go by, so renaming one here cuts it off from scene data that
 * still uses the old name.
 */
#include "toolkit/effects/EffectsTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "toolkit/effects/ButtonPressScaleAnimation.h"
#include "toolkit/effects/GroundRowMover.h"
#include "toolkit/effects/Lifetime.h"
#include "toolkit/effects/ObjectFlyOnPlaceAnimator.h"
#include "toolkit/effects/ObjectMover.h"
#include "toolkit/effects/PulsationEffect.h"
#include "toolkit/effects/ScaleAnimator.h"
#include "toolkit/effects/ShowHideCanvasGroup.h"
#include "toolkit/effects/StartMover.h"
#include "toolkit/effects/StartRotator.h"
#include "toolkit/effects/VibrationEffect.h"

namespace {

void RegisterAnimators(wb::TypeRegistry& r) {
    // Pulsate has two overloads, so the cast is needed to pick the one without arguments, which
    // uses the component's own count and speed. PULSATE_AFTER_TIME is the same constant that
    // OnEnabled hands to Invoke, which keeps the delayed call and its operation under one name. A
    // stored initScale is replaced by the current scale when a pulsation starts.
    r.Component<PulsationEffect>("PulsationEffect")
        .Field("autoStart", &PulsationEffect::autoStart)
        .Field("autoStartAfterTime", &PulsationEffect::autoStartAfterTime)
        .Field("amplitude", &PulsationEffect::amplitude)
        .Field("count", &PulsationEffect::count)
        .Field("speed", &PulsationEffect::speed)
        .Field("initScale", &PulsationEffect::initScale)
        .Operation("Pulsate", static_cast<void (PulsationEffect::*)()>(&PulsationEffect::Pulsate))
        .Operation(PulsationEffect::PULSATE_AFTER_TIME, &PulsationEffect::PulsateAfterTime)
        .Operation("PulsateStop", &PulsationEffect::PulsateStop);
    // OnCreated applies initScale, while the other three matter only from Start on. Setup replaces
    // those three and leaves initScale alone.
    r.Component<ScaleAnimator>("ScaleAnimator")
        .Field("initScale", &ScaleAnimator::initScale)
        .Field("scaleAfterTime", &ScaleAnimator::scaleAfterTime)
        .Field("toScale", &ScaleAnimator::toScale)
        .Field("toScaleTime", &ScaleAnimator::toScaleTime);
    // The casts choose the overloads that take only a time. They pass a null callback, so nothing
    // further runs when such a fade ends.
    r.Component<ShowHideCanvasGroup>("ShowHideCanvasGroup")
        .Field("activateDisactivateInOver", &ShowHideCanvasGroup::activateDisactivateInOver)
        .Operation("Show", static_cast<void (ShowHideCanvasGroup::*)(float)>(&ShowHideCanvasGroup::Show))
        .Operation("Hide", static_cast<void (ShowHideCanvasGroup::*)(float)>(&ShowHideCanvasGroup::Hide));
    // Binds the overload with a count alone, which runs at speed 1 without a callback.
    r.Component<VibrationEffect>("VibrationEffect")
        .Operation("Vibrate", static_cast<void (VibrationEffect::*)(int)>(&VibrationEffect::Vibrate));
    r.Component<ButtonPressScaleAnimation>("ButtonPressScaleAnimation")
        .Field("returnToBackSize", &ButtonPressScaleAnimation::returnToBackSize)
        .Field("returnToBackSizeIfEnabled", &ButtonPressScaleAnimation::returnToBackSizeIfEnabled)
        .Operation("PressAni", &ButtonPressScaleAnimation::PressAni)
        .Operation(ButtonPressScaleAnimation::UNPRESS_ANI, &ButtonPressScaleAnimation::UnpressAni);
}

void RegisterMovers(wb::TypeRegistry& r) {
    r.Component<ObjectMover>("ObjectMover")
        .Field("rotateToMoveDirection", &ObjectMover::rotateToMoveDirection);
    // Start overwrites initPos and angleK, so values stored for them have no effect. It does not
    // reset k: a stored 1 makes the hover begin at full radius instead of growing to it.
    r.Component<ObjectFlyOnPlaceAnimator>("ObjectFlyOnPlaceAnimator")
        .Field("radius", &ObjectFlyOnPlaceAnimator::radius)
        .Field("speed", &ObjectFlyOnPlaceAnimator::speed)
        .Field("initPos", &ObjectFlyOnPlaceAnimator::initPos)
        .Field("k", &ObjectFlyOnPlaceAnimator::k)
        .Field("angleK", &ObjectFlyOnPlaceAnimator::angleK);
    // A stored toPos is replaced in Start by the element's world position.
    r.Component<StartMover>("StartMover")
        .Field("startAnchoredPos", &StartMover::startAnchoredPos)
        .Field("moveAfterTime", &StartMover::moveAfterTime)
        .Field("moveTime", &StartMover::moveTime)
        .Field("toPos", &StartMover::toPos)
        .Operation("StartMoveNow", &StartMover::StartMoveNow);
    r.Component<StartRotator>("StartRotator").Field("rotateValues", &StartRotator::rotateValues);
    r.Component<GroundRowMover>("GroundRowMover")
        .Field("offsetSpeed", &GroundRowMover::offsetSpeed)
        .Field("forY", &GroundRowMover::forY)
        .Field("afterPosY", &GroundRowMover::afterPosY)
        .Field("translateForY", &GroundRowMover::translateForY)
        .Field("forX", &GroundRowMover::forX)
        .Field("afterPosX", &GroundRowMover::afterPosX)
        .Field("translateForX", &GroundRowMover::translateForX)
        .Field("offsetForLocalPos", &GroundRowMover::offsetForLocalPos);
}

void RegisterLifetime(wb::TypeRegistry& r) {
    // Start schedules the destruction through this same constant, so the operation and the delayed
    // call share one name.
    r.Component<DestroyTimer>("DestroyTimer")
        .Field("destroyAfter", &DestroyTimer::destroyAfter)
        .Operation(DestroyTimer::DESTROY_ME_AFTER_TIME, &DestroyTimer::DestroyMeAfterTime);
    r.Component<DestroyObject>("DestroyObject")
        .Field("target", &DestroyObject::target)
        .Operation("OnDo", &DestroyObject::OnDo);
    // Both fields are read once, in OnCreated; changing them later does not alter whether the
    // object is kept.
    r.Component<DontDestroyObject>("DontDestroyObject")
        .Field("ImSingleton", &DontDestroyObject::ImSingleton)
        .Field("MyName", &DontDestroyObject::MyName);
}

} // namespace

void RegisterEffectsTypes() {
    auto& registry = wb::TypeRegistry::Global();
    RegisterAnimators(registry);
    RegisterMovers(registry);
    RegisterLifetime(registry);
}
