#pragma once
#include "platform/core/Liveness.h"
#include "platform/scene/Component.h"
#include "toolkit/scene/CustomEvents.h"

#include <vector>

/// A dispatcher in the scene: each event goes to every listener in the order they joined. A
/// listener that is a scene object and is destroyed drops out by itself; any other must leave
/// before it ends.
class CustomEventDispatcher : public wb::Component, public ICustomEventDispatcher {
public:
    CustomEventDispatcher() { SetFrameSteps(0); }

    void AddEventListener(ICustomEventListener& listener) override;
    /// Removes the first occurrence.
    void RemoveEventListener(ICustomEventListener& listener) override;
    /// A listener added during an event hears the next one; one removed during it is not called.
    void SendEvent(wb::Component* sender, const std::string& evName, const std::any& args) override;

private:
    [[nodiscard]] bool Listening(const ICustomEventListener* listener) const;

    struct Entry {
        ICustomEventListener* listener;
        wb::LifeWatch life; // set when the listener is a scene object
    };
    std::vector<Entry> _eventListeners;
};
