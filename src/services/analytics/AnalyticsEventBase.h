#pragma once
#include "platform/scene/Component.h"

#include <string>

/// A scene component that sends a fixed event at the moment its scene data names.
class AnalyticsEventBase : public wb::Component {
public:
    enum class Event : int { Start = 0, Enable = 1, Disable = 2, HandleCall = 3 };

    /// Sends the event; with HandleCall only a control bound to it calls this.
    virtual void OnDo() {}

    /// When to fire.
    Event _event = Event::Start;
    std::string eventName;

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
};
