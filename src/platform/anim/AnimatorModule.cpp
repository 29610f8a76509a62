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
    // A crowd's animators, their rigs and transforms sit apart on the heap: asking for them a few
    // ahead lets the loads overlap with the work on the current one.
    constexpr std::size_t AHEAD = 8;
    const std::vector<Animator*>& list = animators.Items();
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (k + AHEAD < list.size())
            list[k + AHEAD]->PrefetchSelf();
        if (k + AHEAD / 2 < list.size())
            list[k + AHEAD / 2]->PrefetchState();
        if (k + AHEAD / 4 < list.size())
            list[k + AHEAD / 4]->PrefetchPlace();
        list[k]->PlayFrame(dt, render);
    }
}

} // namespace wb
