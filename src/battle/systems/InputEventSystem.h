#pragma once
#include "base/Components.h"
#include "platform/ecs/EcsSystems.h"

class ISceneContext;

/// Carries the joystick's direction, scaled to length 1, into every `InputEventComponent`: the hero
/// moves at full speed whenever the stick is off centre.
class InputEventSystem final : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    ISceneContext* sceneContext = nullptr;
    wb::EcsFilter<wb::Inc<InputEventComponent>>* filter = nullptr;
};
