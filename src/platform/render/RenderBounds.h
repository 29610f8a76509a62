#pragma once
#include "platform/render/Roster.h"
#include "platform/scene/Component.h"

namespace wb {

class MeshRenderer;

/// Culls the renderers below its object as one: in a frame when no camera can see the sphere of
/// `radius` (m) round the object, none of them is looked at. A renderer joins the nearest one above
/// it (or on its own object) when it is enabled. A character's root carries one, so a crowd off
/// screen costs a sphere test per character.
class RenderBounds : public Component {
public:
    RenderBounds() { SetFrameSteps(0); }

    /// Radius (m) of the sphere round the object that holds every part below it; 3 by default.
    float radius = 3.0f;
    /// White laid over every part below it, 0 (none) to 1: the blink of a struck character.
    float flash = 0.0f;
    /// Not drawn while its sphere on the screen touches an area the interface covers
    /// (`RenderModule::CoverScreen`): bars over heads never show through the interface.
    bool hideUnderInterface = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderModule;
    friend class MeshRenderer;

    render::Roster<MeshRenderer> members;
    int rosterSlot = -1;
};

} // namespace wb
