#pragma once
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace wb {
class Engine;
class Transform;
} // namespace wb

/// A thin bar over an enemy's head showing its share of life; it stays level whichever way the enemy
/// faces. A bar made for a struck enemy hides itself `SHOW_TIME` seconds after the last hit; a
/// template may carry its own bar, placed and sized for its model, and mark it `alwaysShown` (the
/// boss's, over it the whole fight until it dies). The bar hides where the interface covers the
/// screen: it gives its object a `RenderBounds` that hides under the interface unless it has one.
class EnemyLifeProgressLine : public wb::Component {
public:
    static constexpr float SHOW_TIME = 2.0f;
    /// Height of a made bar over the enemy's root.
    static constexpr float HEIGHT = 2.4f;
    static constexpr float WIDTH = 1.0f;

    /// The bar that shrinks with the share of life, from its right end towards its left; its scale
    /// when the line starts is the full bar.
    wb::Handle<wb::Transform> fill;
    /// Shown from the start and after every hit, never hidden by time.
    bool alwaysShown = false;

    /// Builds a hidden bar as a child of `enemy`.
    static EnemyLifeProgressLine& Create(wb::Transform& enemy);

    /// Shows `share` of life (clamped to 0..1), for the next `SHOW_TIME` seconds unless always shown.
    void Setup(float share);
    [[nodiscard]] float Share() const { return share; }

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void TakeFullFill();

    /// The fill's local scale and position at full life.
    glm::vec3 fullScale{0.0f};
    glm::vec3 fullPosition{0.0f};
    bool measured = false;
    float share = 1.0f;
    float timeLeft = 0.0f;
};
