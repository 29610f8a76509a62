/*
 * Keeps an ordered list of raw listener pointers, each paired with a life watch when the listener
 * is also a scene object. Sending first drops the entries whose object has died, then walks a copy
 * of the list and looks each pointer up in the current list just before calling it.
 */
#include "toolkit/scene/CustomEventDispatcher.h"

#include <algorithm>

void CustomEventDispatcher::AddEventListener(ICustomEventListener& listener) {
    const auto* object = dynamic_cast<const wb::Object*>(&listener);
    // An empty watch marks a listener outside the scene, whose end cannot be noticed. A listener
    // added twice has two entries and hears each event twice.
    _eventListeners.push_back({&listener, object ? object->Watch() : wb::LifeWatch{}});
}

void CustomEventDispatcher::RemoveEventListener(ICustomEventListener& listener) {
    const auto it = std::find_if(_eventListeners.begin(), _eventListeners.end(),
                                 [&](const Entry& e) { return e.listener == &listener; });
    if (it != _eventListeners.end())
        _eventListeners.erase(it);
}

void CustomEventDispatcher::SendEvent(wb::Component* sender, const std::string& evName,
                                      const std::any& args) {
    std::erase_if(_eventListeners, [](const Entry& e) { return !e.life.Empty() && !e.life.Alive(); });
    // OnEvent may add or remove listeners, which would invalidate iterators into the member list.
    std::vector<ICustomEventListener*> listeners;
    for (const Entry& e : _eventListeners)
        listeners.push_back(e.listener);
    for (ICustomEventListener* listener : listeners)
        if (Listening(listener))
            listener->OnEvent(sender, evName, args);
}

bool CustomEventDispatcher::Listening(const ICustomEventListener* listener) const {
    return std::any_of(_eventListeners.begin(), _eventListeners.end(), [&](const Entry& e) {
        return e.listener == listener && (e.life.Empty() || e.life.Alive());
    });
}
