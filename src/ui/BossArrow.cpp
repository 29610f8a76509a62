/*
 * Points an arrow at the nearest living boss outside the view. Targets join a shared roster when
 * enabled and leave it when disabled; each LateUpdate measures the roster's members from the
 * rectangle's centre, keeps the shortest offset and places the arrow along it on the inset edge.
 */
#include "ui/BossArrow.h"

#include "base/Tags.h"
#include "platform/core/MathUtil.h"
#include "platform/ecs/ConvertToEntity.h"
#include "platform/ecs/EcsWorld.h"
#include "platform/render/Camera.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

/// Where a boss lies from the rectangle's centre, in its units; none when the camera shows it.
std::optional<glm::vec2> OffScreen(const wb::Camera& camera, const wb::RectTransform& rect,
                                   const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const auto local = rect.ScreenToLocal(glm::vec2(screen));
    if (!local)
        return std::nullopt;
    const wb::UiRect& r = rect.Rect();
    const glm::vec2 d = *local - r.Center();
    // Tested before the in-view check, so a boss behind the camera counts as outside even when its
    // projected point falls within the rectangle.
    if (screen.z <= 0.0f)
        return -d; // behind the camera the projection comes out mirrored
    if (std::abs(d.x) <= 0.5f * r.size.x && std::abs(d.y) <= 0.5f * r.size.y)
        return std::nullopt;
    return d;
}

} // namespace

bool BossArrowTarget::Lives() const {
    const auto* convert = Owner().GetComponent<wb::ConvertToEntity>();
    const wb::EcsEntity entity = convert ? convert->Entity() : wb::EcsEntity{};
    // A boss without an entity, or whose entity is gone, counts as living; only the dying tag on a
    // live entity rules it out.
    return !entity.IsAlive() || !entity.Has<DyingEnemyTag>();
}

void BossArrowTarget::OnEnabled() {
    GetEngine().Module<BossArrowTargets>().targets.Add(*this, rosterSlot);
}

void BossArrowTarget::OnDisabled() {
    if (auto* targets = GetEngine().FindModule<BossArrowTargets>())
        targets->targets.Remove(rosterSlot);
}

void BossArrow::LateUpdate() {
    const auto* rect = Owner().GetComponent<wb::RectTransform>();
    const wb::Camera* camera = wb::Camera::Main(GetEngine());
    const auto* targets = GetEngine().FindModule<BossArrowTargets>();
    wb::RectTransform* shown = arrow.Get();
    if (!rect || !rect->Placed() || !camera || !targets || !shown) {
        Show(false);
        return;
    }
    std::optional<glm::vec2> nearest;
    for (const BossArrowTarget* target : targets->Items()) {
        if (!target->Lives())
            continue;
        const glm::vec3 at = target->GetTransform().Position() + glm::vec3(0.0f, target->height, 0.0f);
        // Nearness is the offset's length on the interface rectangle, not the distance in the
        // world.
        if (const auto d = OffScreen(*camera, *rect, at);
            d && (!nearest || glm::length(*d) < glm::length(*nearest)))
            nearest = d;
    }
    // An offset this short gives no usable direction to turn the arrow to.
    if (!nearest || glm::length(*nearest) < 1e-3f) {
        Show(false);
        return;
    }
    // Out along the boss's direction until the inset edge.
    const wb::UiRect& r = rect->Rect();
    // A margin wider than half the rectangle gives zero here, which keeps the arrow at the centre
    // instead of crossing to the far side.
    const glm::vec2 half = glm::max(0.5f * r.size - margin, glm::vec2(0.0f));
    const glm::vec2 d = *nearest;
    // Each factor scales d until it meets one pair of edges, and the smaller one is met first.
    // With half (430, 230) and d (860, 230), tx is 0.5 and ty is 1, so the arrow lands at (430,
    // 115) from the centre, on the right edge. An almost zero component gets the largest float,
    // leaving the other axis to decide.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : std::numeric_limits<float>::max();
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : std::numeric_limits<float>::max();
    const glm::vec2 at = r.Center() + d * std::min(tx, ty);
    // Anchored positions count from the anchor point, so that point is subtracted; an anchor of
    // (0.5, 0.5) removes exactly the centre.
    shown->SetAnchoredPosition(at - (r.min + shown->AnchorMin() * r.size));
    shown->GetTransform().SetLocalRotation(wb::math::Euler({0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))}));
    Show(true);
}

void BossArrow::Show(bool shown) {
    if (wb::RectTransform* a = arrow.Get())
        a->Owner().SetActive(shown);
}
