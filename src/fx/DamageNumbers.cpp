/*
 * Hit drops the entries that take no more damage, looks for one the new hit can join, and then
 * either rewrites that label with the new sum or shows a new label. The shown list holds the
 * numbers that may still grow.
 */
#include "fx/DamageNumbers.h"

#include "platform/prefs/Preferences.h"
#include "platform/render/ColorConvert.h"
#include "platform/render/FloatingLabels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {
struct NumberText {
    std::array<char, 12> digits{};
    std::string_view text;
};

NumberText Text(float damage) {
    NumberText t;
    // The cap comes before rounding because a larger float may not fit a 32-bit long. At most 10
    // digits remain, which fit the 12 characters.
    const long rounded = std::lround(std::min(damage, 1.0e9f));
    const auto [end, error] = std::to_chars(t.digits.data(), t.digits.data() + t.digits.size(), rounded);
    t.text =
        error == std::errc{} ? std::string_view(t.digits.data(), end - t.digits.data()) : std::string_view{};
    return t;
}
} // namespace

bool DamageNumbersWanted(const wb::Preferences* store) {
    return store && store->GetInt(DAMAGE_NUMBERS_KEY, 0) != 0;
}

void DamageNumbers::Hit(wb::FloatingLabels& labels, std::uint64_t target, const glm::vec3& at, float damage,
                        const DamageNumberLook& look, float now) {
    if (!(damage >= 0.5f))
        return; // nothing that would read as a number (nor a NaN)
    // Runs before Merging, because erasing from the vector would invalidate the iterator it
    // returns.
    Forget(labels, now - look.mergeTime);
    const auto same = Merging(target, at, look.mergeRadius);
    const float total = same != shown.end() ? same->total + damage : damage;
    // Judged on the sum: with the default limit of 35, two merged hits of 20 turn big at 40.
    const bool big = total >= look.bigHit;
    const wb::render::Color color = wb::render::ToRender(big ? look.bigColor : look.color);
    const float scale = big ? look.bigScale : 1.0f;
    const NumberText text = Text(total);
    if (same != shown.end()) {
        labels.Change(same->label, text.text, color, scale);
        // The start time stays that of the first hit: with a mergeTime of 0.3, a number begun at
        // 1.0 takes a hit at 1.2 but not one at 1.4.
        same->total = total;
        return;
    }
    if (shown.capacity() == 0)
        shown.reserve(static_cast<std::size_t>(labels.Pool().Capacity()) + 1);
    shown.push_back({target, labels.Show(at, text.text, color, scale), at, total, now});
}

std::vector<DamageNumbers::Shown>::iterator DamageNumbers::Merging(std::uint64_t target, const glm::vec3& at,
                                                                   float radius) {
    // The target's own number wins even when another is nearer or the target has moved beyond the
    // radius.
    const auto own =
        std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.target == target; });
    if (own != shown.end())
        return own;
    // A volley into a packed crowd: its neighbours' hits join the number already standing there.
    auto nearest = shown.end();
    // Distances are compared squared and on the ground plane only, so height is ignored; one
    // exactly at the radius does not merge.
    float best = radius * radius;
    for (auto s = shown.begin(); s != shown.end(); ++s) {
        const glm::vec2 apart{s->at.x - at.x, s->at.z - at.z};
        if (const float d = glm::dot(apart, apart); d < best) {
            best = d;
            nearest = s;
        }
    }
    return nearest;
}

void DamageNumbers::Forget(const wb::FloatingLabels& labels, float oldest) {
    // A number past its window, or one the pool gave to a newer hit, takes no more.
    std::erase_if(shown, [&](const Shown& s) { return s.since < oldest || !labels.Pool().Shows(s.label); });
}
