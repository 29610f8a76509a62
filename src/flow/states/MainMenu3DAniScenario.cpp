/*
 * Start gathers the animators below this object once and sets them moving; FixedUpdate then slides
 * each animator's parent forward and sends it back once it passes the finish line. Zombies added
 * after Start do not walk.
 */
#include "flow/states/MainMenu3DAniScenario.h"

#include "platform/scene/Engine.h"

void MainMenu3DAniScenario::Start() {
    zombieAnimators.clear();
    zombiesTr.clear();
    for (wb::Animator* animator : Owner().GetComponentsInChildren<wb::Animator>(true)) {
        animator->SetBool("move", true);
        zombieAnimators.emplace_back(animator);
        zombiesTr.emplace_back(animator->GetTransform().Parent());
    }
}

void MainMenu3DAniScenario::FixedUpdate() {
    const wb::Transform* start = startPoint.Get();
    const wb::Transform* finish = finishPoint.Get();
    const float step = WALK_SPEED * GetEngine().Clock().deltaTime;
    for (const auto& handle : zombiesTr) {
        wb::Transform* zombie = handle.Get();
        if (!zombie)
            continue;
        zombie->SetPosition(zombie->Position() + zombie->Forward() * step);
        if (start && finish && zombie->LocalPosition().z < finish->LocalPosition().z) {
            glm::vec3 local = zombie->LocalPosition();
            // Adding the gap between the lines keeps the overshoot: with start 10 and finish -10,
            // a zombie at z -10.01 goes to 9.99.
            local.z += start->LocalPosition().z - finish->LocalPosition().z;
            zombie->SetLocalPosition(local);
        }
    }
}
