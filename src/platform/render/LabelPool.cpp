/*
 * Keeps labels in a fixed array and hands out ids pairing a slot with a generation, so an id stops
 * matching once its slot is freed or reused. Show takes a free slot or replaces the oldest label,
 * and Update returns expired slots to the free list. Between calls a slot is either live or on
 * that list.
 */
#include "platform/render/LabelPool.h"

#include <algorithm>

namespace wb::render {

namespace {
void SetText(Label& label, std::string_view text) {
    label.length = static_cast<std::uint8_t>(std::min(text.size(), Label::MAX_TEXT));
    std::copy_n(text.begin(), label.length, label.text.begin());
}
} // namespace

void LabelPool::SetCapacity(int capacity) {
    const auto n = static_cast<std::uint32_t>(std::max(capacity, 1));
    slots.assign(n, Label{});
    freeSlots.clear();
    freeSlots.reserve(n);
    // Filled from the highest index down, so slot 0 is taken first from the back.
    for (std::uint32_t i = n; i-- > 0;)
        freeSlots.push_back(i);
    // The generation counter is not reset here, so ids from before the change do not match new
    // labels.
    live = 0;
}

std::uint32_t LabelPool::TakeSlot() {
    if (!freeSlots.empty()) {
        const std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        ++live;
        return slot;
    }
    // Labels shown in the same frame are of one age: the one shown first goes first.
    const auto oldest = std::min_element(slots.begin(), slots.end(), [](const Label& a, const Label& b) {
        return a.age > b.age || (a.age == b.age && a.generation < b.generation);
    });
    // The live count stays as it is, since one label replaces another.
    return static_cast<std::uint32_t>(oldest - slots.begin());
}

LabelId LabelPool::Show(const glm::vec3& at, std::string_view text, const Color& color, float scale) {
    const std::uint32_t slot = TakeSlot();
    Label& label = slots[slot];
    label = Label{};
    label.position = at;
    label.color = color;
    label.scale = scale;
    SetText(label, text);
    // Generation 0 marks a free slot, so the count skips it when it wraps.
    label.generation = nextGeneration++;
    if (nextGeneration == 0)
        nextGeneration = 1;
    return {slot, label.generation};
}

const Label* LabelPool::Find(LabelId id) const {
    // Without the zero test a default id would match a free slot, whose generation is also 0.
    if (id.generation == 0 || id.slot >= slots.size() || slots[id.slot].generation != id.generation)
        return nullptr;
    return &slots[id.slot];
}

bool LabelPool::Change(LabelId id, std::string_view text, const Color& color, float scale) {
    if (!Find(id))
        return false;
    Label& label = slots[id.slot];
    SetText(label, text);
    label.color = color;
    label.scale = scale;
    // Only the change age restarts; the label still expires by its original age.
    label.changedAge = 0.0f;
    return true;
}

void LabelPool::Update(float dt, float lifetime) {
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        Label& label = slots[i];
        if (!label.Live())
            continue;
        label.age += dt;
        label.changedAge += dt;
        if (label.age >= lifetime) {
            label.generation = 0;
            freeSlots.push_back(i);
            --live;
        }
    }
}

} // namespace wb::render
