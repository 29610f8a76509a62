#include "enemies/EnemyLifeProgressLine.h"

#include "platform/core/Clock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBounds.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace {

constexpr glm::vec3 BACK_SIZE{EnemyLifeProgressLine::WIDTH, 0.08f, 0.14f};
/// A touch larger than the back, so the fill shows over it from any side.
constexpr glm::vec3 FILL_SIZE{EnemyLifeProgressLine::WIDTH, 0.1f, 0.16f};

wb::Transform& AddBar(wb::Engine& engine, wb::Transform& parent, const char* name, const wb::Color& color,
                      const glm::vec3& size) {
    wb::GameObject& bar = engine.CreateObject(name, &parent);
    bar.GetTransform().SetLocalScale(size);
    bar.AddComponent<wb::MeshRenderer>("Box", color).SetShading(wb::render::Shading::Unlit);
    return bar.GetTransform();
}

} // namespace

EnemyLifeProgressLine& EnemyLifeProgressLine::Create(wb::Transform& enemy) {
    wb::Engine& engine = enemy.Owner().GetEngine();
    wb::GameObject& root = engine.CreateObject("LifeLine", &enemy);
    root.GetTransform().SetLocalPosition({0.0f, HEIGHT, 0.0f});
    // The line comes before its bars, so they join the bounds it makes.
    auto& line = root.AddComponent<EnemyLifeProgressLine>();
    AddBar(engine, root.GetTransform(), "Back", {0.08f, 0.08f, 0.08f, 1.0f}, BACK_SIZE);
    line.fill = &AddBar(engine, root.GetTransform(), "Fill", {0.86f, 0.16f, 0.12f, 1.0f}, FILL_SIZE);
    root.SetActive(false);
    return line;
}

void EnemyLifeProgressLine::OnCreated() {
    // Its own bounds, enabled before the bars below it: the bars then hide as one under the interface
    // instead of riding with the enemy's.
    if (Owner().GetComponent<wb::RenderBounds>())
        return;
    auto& bounds = Owner().AddComponent<wb::RenderBounds>();
    const wb::Transform* tr = fill.Get();
    bounds.radius = 0.5f * (tr ? tr->LocalScale().x : WIDTH);
    bounds.hideUnderInterface = true;
}

void EnemyLifeProgressLine::Start() {
    TakeFullFill();
}

void EnemyLifeProgressLine::TakeFullFill() {
    const wb::Transform* tr = fill.Get();
    if (measured || !tr)
        return;
    fullScale = tr->LocalScale();
    fullPosition = tr->LocalPosition();
    measured = true;
}

void EnemyLifeProgressLine::Setup(float lifeShare) {
    share = std::clamp(lifeShare, 0.0f, 1.0f);
    TakeFullFill();
    if (wb::Transform* tr = fill.Get()) {
        // Shrinks toward the bar's left end (the boxes are one unit long before their scale).
        tr->SetLocalScale({fullScale.x * share, fullScale.y, fullScale.z});
        tr->SetLocalPosition(fullPosition - glm::vec3(0.5f * fullScale.x * (1.0f - share), 0.0f, 0.0f));
    }
    timeLeft = SHOW_TIME;
    Owner().SetActive(true);
}

void EnemyLifeProgressLine::Update() {
    if (alwaysShown)
        return;
    timeLeft -= Clock().deltaTime;
    if (timeLeft <= 0.0f)
        Owner().SetActive(false);
}

void EnemyLifeProgressLine::LateUpdate() {
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
