#include "toolkit/effects/ObjectFlyOnPlaceAnimator.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

/// The hover's own seed: the game clock × -2^31 as a 32-bit integer, held inside the integer range.
std::int32_t SeedOf(float time) {
    const double v = static_cast<double>(time) * -2147483648.0;
    return static_cast<std::int32_t>(
        std::clamp(v, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

void ObjectFlyOnPlaceAnimator::Start() {
    // A generator of its own: drawing from the engine's would shift every later draw of the run and
    // break the replay of a seeded battle.
    wb::Random random(static_cast<std::uint64_t>(static_cast<std::uint32_t>(SeedOf(Clock().time))));
    angleK = {random.Range(11.0f, 299.0f), random.Range(11.0f, 299.0f)};
    initPos = GetTransform().Position();
}

void ObjectFlyOnPlaceAnimator::FixedUpdate() {
    k += Clock().deltaTime;
    const float c = std::clamp(k, 0.0f, 1.0f);
    GetTransform().SetPosition(initPos + glm::vec3(c * radius.x * std::cos(k * angleK.x * speed),
                                                   c * radius.y * std::sin(speed * k * angleK.y), 0.0f));
}
