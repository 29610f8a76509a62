#pragma once
#include "platform/scene/Component.h"

#include <string>

/// Destroys its object a while after it starts, with its entity when it was converted into one.
class DestroyTimer : public wb::Component {
public:
    DestroyTimer() { SetFrameSteps(0); }

    /// Seconds of game time from the start to the end.
    float destroyAfter = 1.0f;

    /// Delayed call: destroys the object.
    void DestroyMeAfterTime();
    static constexpr const char* DESTROY_ME_AFTER_TIME = "DestroyMeAfterTime";

protected:
    void Start() override;
};

/// Destroys another object on demand (bound to a button or a relay).
class DestroyObject : public wb::Component {
public:
    DestroyObject() { SetFrameSteps(0); }

    wb::Handle<wb::GameObject> target;

    /// Destroys `target`, if it is set and still there, and forgets it.
    void OnDo();
};

/// Keeps its object across scene loads, once per name: a later object of the same name (in this
/// scene or a later one) destroys itself as it is created. Names stay taken for the whole run, also
/// after their object is gone.
class DontDestroyObject : public wb::Component {
public:
    DontDestroyObject() { SetFrameSteps(0); }

    /// Only one object of `MyName` per run; without it the component does nothing.
    bool ImSingleton = true;
    std::string MyName;

protected:
    void OnCreated() override;
};
