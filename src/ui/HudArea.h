#pragma once
#include "platform/scene/Component.h"

/// A piece of the battle HUD that world bars must not show through: every frame while it shows, it
/// tells the world's drawing the part of the screen it covers (the rectangle of its interface element,
/// or the base of its on-screen stick while a finger holds it), and bars over heads there stay hidden.
class HudArea : public wb::Component {
protected:
    void LateUpdate() override;
};
