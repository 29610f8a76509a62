#pragma once
#include <any>
#include <string>

namespace wb {
class Component;
}

/// Hears the events of a dispatcher.
class ICustomEventListener {
public:
    virtual ~ICustomEventListener() = default;
    /// `sender` raised `evName` with `args` (empty when it has none).
    virtual void OnEvent(wb::Component* sender, const std::string& evName, const std::any& args) = 0;
};

/// Passes events to the listeners that joined it.
class ICustomEventDispatcher {
public:
    virtual ~ICustomEventDispatcher() = default;
    virtual void AddEventListener(ICustomEventListener& listener) = 0;
    virtual void RemoveEventListener(ICustomEventListener& listener) = 0;
    virtual void SendEvent(wb::Component* sender, const std::string& evName, const std::any& args) = 0;
};

/// Sends its events to one listener.
class ICustomEventSender {
public:
    virtual ~ICustomEventSender() = default;
    virtual void SetOneListener(ICustomEventListener* listener) = 0;
};
