#include "platform/reactive/CompositeDisposable.h"

namespace wb::reactive {

void CompositeDisposable::Add(Subscription subscription) {
    // A bag that is never cleared must not grow with finished timers.
    if (items.size() == items.capacity())
        std::erase_if(items, [](const Subscription& s) { return !s.Active(); });
    items.push_back(std::move(subscription));
}

void CompositeDisposable::Clear() {
    // Work on a detached list, so a Clear or Add from code run by the disposal sees a valid bag.
    std::vector<Subscription> ending;
    ending.swap(items);
    for (Subscription& s : ending)
        s.Dispose();
    ending.clear();
    if (items.empty())
        items.swap(ending); // keeps the capacity for the next round
}

} // namespace wb::reactive
