#pragma once
#include "platform/render/LabelPool.h"
#include "platform/serialize/TypeRegistry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace wb {
class FloatingLabels;
class Preferences;
} // namespace wb

/// Preference of the floating damage numbers: 1 shows them, 0 (the default) does not.
inline constexpr const char* DAMAGE_NUMBERS_KEY = "damage_numbers";

/// Whether the player has switched the numbers on in `store` (off without one).
[[nodiscard]] bool DamageNumbersWanted(const wb::Preferences* store);

/// How the numbers look, from the battle's effects.
struct DamageNumberLook {
    wb::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// A hit (or merged run of hits) of at least `bigHit` shows in `bigColor`, `bigScale` times larger.
    wb::Color bigColor{1.0f, 0.7f, 0.2f, 1.0f};
    float bigHit = 35.0f;
    float bigScale = 1.3f;
    /// Hits on one enemy within this many seconds of its number appearing add up in that number, and so
    /// do hits on enemies standing within `mergeRadius` (m) of where it appeared.
    float mergeTime = 0.3f;
    float mergeRadius = 0.9f;
};

/// Turns hits into floating numbers: one per enemy struck, the hits that follow it closely, on it or on
/// the enemies packed round it, added into it, so a stream of bullets on one zombie or a volley into a
/// crowd reads as one rising sum rather than a wall of text.
class DamageNumbers {
public:
    /// `damage` dealt to `target` (any id unique to the enemy while it lives) standing at `at`, at time
    /// `now` (s); shown at `at` when it starts a number.
    void Hit(wb::FloatingLabels& labels, std::uint64_t target, const glm::vec3& at, float damage,
             const DamageNumberLook& look, float now);

private:
    struct Shown {
        std::uint64_t target;
        wb::render::LabelId label;
        glm::vec3 at;
        float total;
        float since;
    };
    void Forget(const wb::FloatingLabels& labels, float oldest);
    /// The number a hit on `target` at `at` adds to: its own, else the nearest within `radius`.
    std::vector<Shown>::iterator Merging(std::uint64_t target, const glm::vec3& at, float radius);

    std::vector<Shown> shown;
};
