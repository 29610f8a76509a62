#pragma once
#include <vector>

namespace wb::render {

/// The live members of one kind (renderers, cameras...) for a module to walk each frame without
/// searching the scene. Members keep their own slot index, so removal is O(1).
template <class T> class Roster {
public:
    void Add(T& item, int& slot) {
        if (slot >= 0)
            return;
        slot = static_cast<int>(items.size());
        items.push_back(&item);
        slots.push_back(&slot);
    }
    void Remove(int& slot) {
        if (slot < 0)
            return;
        const auto i = static_cast<std::size_t>(slot);
        items[i] = items.back();
        slots[i] = slots.back();
        *slots[i] = slot;
        items.pop_back();
        slots.pop_back();
        slot = -1;
    }
    [[nodiscard]] const std::vector<T*>& Items() const { return items; }

private:
    std::vector<T*> items;
    std::vector<int*> slots;
};

} // namespace wb::render
