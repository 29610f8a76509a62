#include "platform/anim/AnimatorModule.h"

#include "platform/anim/Animator.h"
#include "platform/render/RenderModule.h"

namespace wb {

AnimatorModule::AnimatorModule(Engine& e) : engine(e) {
    hook = engine.AddHook(Phase::Render, RENDER_ORDER_ANIMATE, [this] { Play(engine.Clock().deltaTime); });
}

AnimatorModule::~AnimatorModule() {
    engine.RemoveHook(hook);
}

void AnimatorModule::Play(float dt) {
    RenderModule* render = engine.FindModule<RenderModule>();
    for (Animator* animator : animators.Items())
        animator->PlayFrame(dt, render);
}

} // namespace wb
