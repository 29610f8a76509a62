#pragma once
#include "base/Components.h"
#include "platform/ecs/EcsSystems.h"

/// Keeps the camera rig at the offset from the hero that the scene gave it when the battle began,
/// without smoothing or turning.
class CameraFollowSystem final : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override { inj.Fields(filter); }
    void Run() override;

private:
    wb::EcsFilter<wb::Inc<CameraComponent>>* filter = nullptr;
    /// The offset has been measured.
    bool firstCalc = false;
};
