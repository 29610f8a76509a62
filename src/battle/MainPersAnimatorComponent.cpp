/*
 * Turns ground-plane bearings in degrees into the hero model's yaw and its animator parameters.
 * TopDir is where the model faces and BottomDir where it moves, both measured from +x toward +z.
 * SetTopDirNow applies the first; SetBottomDir stores the second, reapplies the facing and picks a
 * walk sector from the difference.
 */
#include "base/Components.h"

#include "platform/anim/Animator.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

/// One wrap toward [0, 360): the inputs are at most one turn off.
float WrapOnce(float degrees) {
    if (degrees < 0.0f)
        degrees += 360.0f;
    // Not an else: a tiny negative input plus 360 can round to 360 itself, which this step brings
    // to 0.
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    return degrees;
}

} // namespace

float MainPersAnimatorComponent::GetTopDirFor(const wb::Transform& plTr, const wb::Transform& toTr) const {
    const glm::vec3 from = plTr.Position();
    const glm::vec3 to = toTr.Position();
    float angle = std::atan2(to.z - from.z, to.x - from.x) * RAD_TO_DEG;
    if (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

void MainPersAnimatorComponent::SetTopDirNow(float topDir) {
    TopDir = topDir;
    // Yaw 0 faces +z and positive yaw turns toward +x, so facing bearing b is yaw 90 - b.
    if (wb::Animator* model = animator.Get())
        model->GetTransform().SetRotation(wb::math::Euler(0.0f, 90.0f - TopDir, 0.0f));
}

void MainPersAnimatorComponent::SetBottomDir(float bottomDir, bool moveNow) {
    BottomDir = WrapOnce(bottomDir);
    SetTopDirNow(TopDir);
    wb::Animator* model = animator.Get();
    if (!model)
        return;
    model->SetBool("move", moveNow);
    if (moveNow)
        model->SetInteger("move-dir", GetMoveDir(TopDir, BottomDir));
}

int MainPersAnimatorComponent::GetMoveDir(float topDir, float bottomDir) {
    // Equal bearings give 90, the middle of sector 0; facing 350 and moving 10 gives -250, wrapped
    // to 110, sector 7.
    const float d = WrapOnce(90.0f - topDir + bottomDir);
    if (d >= 75.0f && d < 105.0f)
        return 0;
    if (d >= 15.0f && d < 75.0f)
        return 1;
    if (d >= 345.0f || d < 15.0f)
        return 2;
    if (d >= 285.0f && d < 345.0f)
        return 3;
    if (d >= 255.0f && d < 285.0f)
        return 4;
    if (d >= 195.0f && d < 255.0f)
        return 5;
    if (d >= 165.0f && d < 195.0f)
        return 6;
    if (d >= 105.0f && d < 165.0f)
        return 7;
    return -1; // not a number
}
