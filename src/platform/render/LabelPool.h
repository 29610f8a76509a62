#pragma once
#include "platform/render/RenderTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace wb::render {

/// Names a label of a pool: its slot and the generation it was shown with. A label replaced or gone
/// reads as gone; the default id names nothing.
struct LabelId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const LabelId&, const LabelId&) = default;
};

/// A short text hung at a point of the world.
struct Label {
    static constexpr std::size_t MAX_TEXT = 15;

    glm::vec3 position{0.0f};
    Color color{1.0f};
    /// Multiplies the pool owner's text size.
    float scale = 1.0f;
    /// Seconds since it was shown, and since its text last changed.
    float age = 0.0f;
    float changedAge = 0.0f;
    std::array<char, MAX_TEXT> text{};
    std::uint8_t length = 0;
    /// Zero while the slot is free.
    std::uint32_t generation = 0;

    [[nodiscard]] bool Live() const { return generation != 0; }
    [[nodiscard]] std::string_view Text() const { return {text.data(), length}; }
};

/// A fixed set of label slots, allocated once, so a stream of hits costs no memory: when every slot is
/// taken a new label takes the place of the oldest, which has faded the most. Texts longer than
/// Label::MAX_TEXT are cut.
class LabelPool {
public:
    explicit LabelPool(int capacity = 0) { SetCapacity(capacity); }

    /// Drops every label and makes room for `capacity` (at least one).
    void SetCapacity(int capacity);
    [[nodiscard]] int Capacity() const { return static_cast<int>(slots.size()); }
    [[nodiscard]] int Count() const { return live; }

    LabelId Show(const glm::vec3& at, std::string_view text, const Color& color, float scale = 1.0f);
    /// Gives a shown label new text, colour and scale and restarts its change age; false when it is gone.
    bool Change(LabelId id, std::string_view text, const Color& color, float scale);
    [[nodiscard]] bool Shows(LabelId id) const { return Find(id) != nullptr; }
    [[nodiscard]] const Label* Find(LabelId id) const;

    /// Ages every label by `dt` seconds and frees those `lifetime` old.
    void Update(float dt, float lifetime);
    /// Every slot, free ones too (Label::Live tells them apart).
    [[nodiscard]] std::span<const Label> Slots() const { return slots; }

private:
    [[nodiscard]] std::uint32_t TakeSlot();

    std::vector<Label> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t nextGeneration = 1;
    int live = 0;
};

} // namespace wb::render
