#pragma once
#include "platform/render/Roster.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

/// Keeps `arrow` at the edge of its own rectangle (the view below the top panel, less `margin`), turned
/// towards the living boss nearest to the view among those outside it; hides it while every living boss
/// is in view or none lives. The arrow is drawn pointing right before it is turned.
class BossArrow : public wb::Component {
public:
    /// A child of this object's rectangle.
    wb::Handle<wb::RectTransform> arrow;
    /// Distance (canvas units) from the rectangle's edge to the arrow's centre.
    float margin = 70.0f;

protected:
    void LateUpdate() override;

private:
    void Show(bool shown);
};

/// Marks a boss (on its template's root) for the arrow while it lives.
class BossArrowTarget : public wb::Component {
public:
    BossArrowTarget() { SetFrameSteps(0); }
    /// Height (m) above the boss's root that the arrow aims at.
    float height = 2.0f;

    /// Alive: its entity, if it has one, is not dying.
    [[nodiscard]] bool Lives() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int rosterSlot = -1;
};

/// The bosses the arrow may point at: those whose target is enabled.
class BossArrowTargets final : public wb::EngineModule {
public:
    explicit BossArrowTargets(wb::Engine&) {}
    [[nodiscard]] const std::vector<BossArrowTarget*>& Items() const { return targets.Items(); }

private:
    friend class BossArrowTarget;
    wb::render::Roster<BossArrowTarget> targets;
};
