#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace wb {

/// A multicast callback. Handlers may add or remove handlers (themselves included) while it is raised:
/// a removed handler is not called again, an added one is called from the next raise on.
template <class... A> class Event {
public:
    using Handler = std::function<void(A...)>;
    /// Identifies an added handler for Remove; 0 is none.
    using Id = int;

    Id Add(Handler handler) {
        handlers.push_back({nextId, std::move(handler), true});
        return nextId++;
    }
    void Remove(Id id) {
        for (auto& h : handlers)
            if (h.id == id)
                h.live = false;
        if (raising == 0)
            Compact();
    }
    void Clear() {
        for (auto& h : handlers)
            h.live = false;
        if (raising == 0)
            Compact();
    }
    void Invoke(A... args) {
        ++raising;
        const std::size_t count = handlers.size();
        for (std::size_t i = 0; i < count; ++i)
            if (handlers[i].live) {
                auto fn = handlers[i].fn; // the handler may grow the list
                fn(args...);
            }
        if (--raising == 0)
            Compact();
    }
    [[nodiscard]] std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(handlers.begin(), handlers.end(), [](auto& h) { return h.live; }));
    }

private:
    struct Entry {
        Id id;
        Handler fn;
        bool live;
    };
    void Compact() {
        handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](auto& h) { return !h.live; }),
                       handlers.end());
    }
    std::vector<Entry> handlers;
    Id nextId = 1;
    int raising = 0;
};

} // namespace wb
