#pragma once
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

#include <vector>

/// The main menu's backdrop: every zombie model below it walks forward and, past the finish line,
/// starts again from the start line.
class MainMenu3DAniScenario : public wb::Component {
public:
    /// World units per second along each zombie's own forward axis.
    static constexpr float WALK_SPEED = 0.02f;

    wb::Handle<wb::Transform> startPoint;
    wb::Handle<wb::Transform> finishPoint;
    std::vector<wb::Handle<wb::Animator>> zombieAnimators;
    /// The parent of each animator, in the same order: what walks.
    std::vector<wb::Handle<wb::Transform>> zombiesTr;

protected:
    void Start() override;
    void FixedUpdate() override;
};
