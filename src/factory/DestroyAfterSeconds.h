#pragma once
#include "platform/scene/Component.h"

/// Removes its object once it has lived `seconds`, with its entity when it has one: shells, pellets,
/// flashes and spent rockets that nothing else removes.
class DestroyAfterSeconds final : public wb::Component {
public:
    float seconds = 1.0f;

protected:
    void Update() override;

private:
    float age = 0.0f;
};
