#pragma once
#include "platform/render/Roster.h"
#include "platform/scene/Engine.h"

namespace wb {

class Animator;

/// Hook order inside `Phase::Render`: animators pose their bones after the late updates and before
/// anything is drawn.
inline constexpr int RENDER_ORDER_ANIMATE = -200;

/// Plays every enabled animator once a frame in one loop, instead of a call from the engine per
/// component: a crowd of characters costs only what their animators do.
class AnimatorModule final : public EngineModule {
public:
    explicit AnimatorModule(Engine& engine);
    ~AnimatorModule() override;
    AnimatorModule(const AnimatorModule&) = delete;
    AnimatorModule& operator=(const AnimatorModule&) = delete;

    /// Plays them all now by `dt` seconds (the hook calls it).
    void Play(float dt);

private:
    friend class Animator;

    Engine& engine;
    render::Roster<Animator> animators;
    int hook = 0;
};

} // namespace wb
