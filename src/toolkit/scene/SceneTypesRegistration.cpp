/*
 * Describes the scene components to the type registry by name, so that scene data can create them
 * and fill their members. RegisterSceneTypes takes the global registry, adds the enumerations
 * through RegisterEnums and then chains one description per component: Field ties a data name to a
 * member pointer, Operation ties a name to a method that can be called by it. The strings are the
 * contract with stored data and with callers that invoke by name, so changing one means changing
 * those users too. State that a component works out for itself, such as
 * ScreenEnterExitEvents::meInScreen, is left out.
 */
#include "toolkit/scene/SceneTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "toolkit/scene/AspectRatioScaler.h"
#include "toolkit/scene/ButtonBackAutohandler.h"
#include "toolkit/scene/CameraFollowSimple.h"
#include "toolkit/scene/CameraShake.h"
#include "toolkit/scene/ColliderMessages.h"
#include "toolkit/scene/CustomEventDispatcher.h"
#include "toolkit/scene/DistanceJoint3D.h"
#include "toolkit/scene/FollowToObject.h"
#include "toolkit/scene/FrictionJoint3D.h"
#include "toolkit/scene/GameObjectPool.h"
#include "toolkit/scene/PoolReturnTimer.h"
#include "toolkit/scene/RectangleFitter.h"
#include "toolkit/scene/RopeRoot.h"
#include "toolkit/scene/SafeAreaFitter.h"
#include "toolkit/scene/ScreenEnterExitEvents.h"
#include "toolkit/scene/UIDirectToWorldObject.h"
#include "toolkit/scene/UIFollowToWorldObject.h"

namespace {

// Pairs the text of an enumerator with its value. A new enumerator needs its pair here as well, or
// data has no name for it. Dotted names are used for enumerations nested in a class.
void RegisterEnums(wb::TypeRegistry& r) {
    using L = GameObjectPool::PoolLayerType;
    r.Enum<L>("GameObjectPool.PoolLayerType", {{"None", L::None}, {"Prefab", L::Prefab}, {"Root", L::Root}});
    using A = ButtonBackActivateAction;
    r.Enum<A>("ButtonBackActivateAction", {{"Start", A::Start}, {"Enable", A::Enable}});
    using D = ButtonBackDeactivateAction;
    r.Enum<D>("ButtonBackDeactivateAction", {{"Destroy", D::Destroy}, {"Disable", D::Disable}});
    using P = ButtonBackPressedAction;
    r.Enum<P>("ButtonBackPressedAction", {{"Enable", P::Enable},
                                          {"Disable", P::Disable},
                                          {"Destroy", P::Destroy},
                                          {"LoadScene", P::LoadScene},
                                          {"QuitFromGame", P::QuitFromGame},
                                          {"Nothing", P::Nothing},
                                          {"RunCustomFunc", P::RunCustomFunc}});
    using T = RectangleFitter::Type;
    r.Enum<T>("RectangleFitter.Type", {{"Size", T::Size}, {"Scale", T::Scale}});
}

} // namespace

void RegisterSceneTypes() {
    auto& r = wb::TypeRegistry::Global();
    // The enumerations go in first, so their names are already known when the component
    // descriptions that follow are added.
    RegisterEnums(r);
    r.Component<GameObjectPool>("GameObjectPool")
        .Field("_root", &GameObjectPool::_root)
        .Field("_prefab", &GameObjectPool::_prefab)
        .Field("_cacheCount", &GameObjectPool::_cacheCount)
        .Field("_layer", &GameObjectPool::_layer)
        .Field("_prefabScale", &GameObjectPool::_prefabScale)
        .Field("_prefabRotate", &GameObjectPool::_prefabRotate)
        .Operation("ReleaseAll", &GameObjectPool::ReleaseAll);
    // The operation name comes from the class's own constant, so code that uses the constant and
    // this entry cannot drift apart.
    r.Component<PoolReturnTimer>("PoolReturnTimer")
        .Field("returnAfter", &PoolReturnTimer::returnAfter)
        .Operation(PoolReturnTimer::RETURN_OPERATION, &PoolReturnTimer::ReturnToPool);
    r.Component<ButtonBackAutohandler>("ButtonBackAutohandler")
        .Field("activate", &ButtonBackAutohandler::activate)
        .Field("deactivate", &ButtonBackAutohandler::deactivate)
        .Field("pressedAction", &ButtonBackAutohandler::pressedAction)
        .Field("actionParameterObj", &ButtonBackAutohandler::actionParameterObj)
        .Field("actionParameterStr", &ButtonBackAutohandler::actionParameterStr)
        .Operation("TestActionNow", &ButtonBackAutohandler::TestActionNow);
    // ScreenEnterExitEvents::Start asks the routine module for "EventsScanner" by this exact text,
    // so the two strings must change together. The camera may stay unset in the data: Start then
    // takes the main camera.
    r.Component<ScreenEnterExitEvents>("ScreenEnterExitEvents")
        .Field("camera", &ScreenEnterExitEvents::camera)
        .Operation("EventsScanner", &ScreenEnterExitEvents::EventsScanner);
    r.Component<ColliderMessages>("ColliderMessages")
        .Field("targetObj", &ColliderMessages::targetObj)
        .Field("targetMessage", &ColliderMessages::targetMessage)
        .Field("targetMessageTriggerEnter", &ColliderMessages::targetMessageTriggerEnter)
        .Field("targetMessageTriggerExit", &ColliderMessages::targetMessageTriggerExit)
        .Field("targetMessageCollisionEnter", &ColliderMessages::targetMessageCollisionEnter);
    // Names ColliderMessages as its base in place of a field list of its own. The member pointers
    // above belong to that class, so a field added there is written once.
    r.Component<Collider2DMessages>("Collider2DMessages").Base<ColliderMessages>();
    r.Component<CustomEventDispatcher>("CustomEventDispatcher");
    // Only the two offsets are described. The cameras and the target are handed over by Setup,
    // which also overwrites both offsets, so values from the data last only until that call.
    r.Component<UIDirectToWorldObject>("UIDirectToWorldObject")
        .Field("offset", &UIDirectToWorldObject::offset)
        .Field("worldOffset", &UIDirectToWorldObject::worldOffset);
    // Here too Setup supplies the cameras and the target and replaces the offset.
    r.Component<UIFollowToWorldObject>("UIFollowToWorldObject")
        .Field("offset", &UIFollowToWorldObject::offset)
        .Field("bordersConsidered", &UIFollowToWorldObject::bordersConsidered);
    r.Component<RectangleFitter>("RectangleFitter")
        .Field("_type", &RectangleFitter::_type)
        .Field("_canvasRect", &RectangleFitter::_canvasRect);
    // There are no fields: the fitter takes what it needs from the screen size and the safe area
    // when it is created.
    r.Component<SafeAreaFitter>("SafeAreaFitter");
    r.Component<AspectRatioScaler>("AspectRatioScaler")
        .Field("lessAspectRatio", &AspectRatioScaler::lessAspectRatio)
        .Field("multiplyScale", &AspectRatioScaler::multiplyScale)
        .Field("greaterAspectRatio", &AspectRatioScaler::greaterAspectRatio)
        .Field("multiplyScaleGreater", &AspectRatioScaler::multiplyScaleGreater);
    r.Component<CameraFollowSimple>("CameraFollowSimple")
        .Field("trTarget", &CameraFollowSimple::trTarget)
        .Field("followX", &CameraFollowSimple::followX)
        .Field("followY", &CameraFollowSimple::followY)
        .Field("followRotation", &CameraFollowSimple::followRotation)
        .Field("topLeftlimit", &CameraFollowSimple::topLeftlimit)
        .Field("bottomRightlimit", &CameraFollowSimple::bottomRightlimit)
        .Field("offset", &CameraFollowSimple::offset);
    r.Component<FollowToObject>("FollowToObject").Field("trTarget", &FollowToObject::trTarget);
    // The data name repeats the member's spelling, CamerShakeAnimator, letter for letter; changing
    // only the string would cut it off from data that uses it.
    r.Component<CameraShake>("CameraShake")
        .Field("CamerShakeAnimator", &CameraShake::CamerShakeAnimator)
        .Field("preferenceKey", &CameraShake::preferenceKey)
        .Operation("ShakeCamera", &CameraShake::ShakeCamera);
    r.Component<RopeRoot>("RopeRoot")
        .Field("RigidbodyMass", &RopeRoot::RigidbodyMass)
        .Field("ColliderRadius", &RopeRoot::ColliderRadius)
        .Field("JointSpring", &RopeRoot::JointSpring)
        .Field("JointDamper", &RopeRoot::JointDamper)
        .Field("RotationOffset", &RopeRoot::RotationOffset)
        .Field("PositionOffset", &RopeRoot::PositionOffset);
    r.Component<DistanceJoint3D>("DistanceJoint3D")
        .Field("ConnectedRigidbody", &DistanceJoint3D::ConnectedRigidbody)
        .Field("DetermineDistanceOnStart", &DistanceJoint3D::DetermineDistanceOnStart)
        .Field("Distance", &DistanceJoint3D::Distance)
        .Field("Spring", &DistanceJoint3D::Spring)
        .Field("Damper", &DistanceJoint3D::Damper);
    r.Component<FrictionJoint3D>("FrictionJoint3D").Field("Friction", &FrictionJoint3D::Friction);
}
