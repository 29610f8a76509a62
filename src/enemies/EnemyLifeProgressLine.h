#pragma once
#include "platform/scene/Component.h"

namespace wb {
class Engine;
class Transform;
} // namespace wb

/// A thin bar over a struck enemy's head showing its share of life; it stays level whichever way
/// the enemy faces and hides itself `SHOW_TIME` seconds after the last hit.
class EnemyLifeProgressLine : public wb::Component {
public:
    static constexpr float SHOW_TIME = 2.0f;
    /// Height of the bar over the enemy's root.
    static constexpr float HEIGHT = 2.4f;
    static constexpr float WIDTH = 1.0f;

    /// Builds a hidden bar as a child of `enemy`.
    static EnemyLifeProgressLine& Create(wb::Engine& engine, wb::Transform& enemy);

    /// Shows `share` of life (clamped to 0..1) for the next `SHOW_TIME` seconds.
    void Setup(float share);
    [[nodiscard]] float Share() const { return share; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    wb::Handle<wb::Transform> fill;
    float share = 1.0f;
    float timeLeft = 0.0f;
};
