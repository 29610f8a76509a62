/*
 * Publishes the render components and three enumerations to the global type registry, tying the
 * names used in scene files to C++ members. One function does it in a single pass: enumerations
 * first, then one chain per component, where Field binds a data member, Operation binds a member
 * function, and Positive or NotNegative comes right after the field it restricts. No component is
 * created here. The strings are the outside names, so changing one breaks scenes that use it,
 * while a C++ member can be renamed as long as its string stays the same.
 */
#include "platform/render/RenderRegistration.h"

#include "platform/render/Camera.h"
#include "platform/render/FloatingLabels.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderBounds.h"
#include "platform/render/ScreenEdgeFlash.h"
#include "platform/render/Silhouette.h"
#include "platform/render/Tracer.h"

namespace wb {

// A new member has to be added here before a scene file can set it. State that a component works
// out while running, such as Tracer's travelled distance or ScreenEdgeFlash's time of the last
// flash, is left out.
void RegisterRenderTypes() {
    using render::Blend;
    using render::Shading;
    // Held by reference so that the entries land in the shared registry and not in a copy.
    TypeRegistry& r = TypeRegistry::Global();
    // Shading::Flat has no name here, so a scene file cannot ask for it through this table; it is
    // the shading meant for silhouettes.
    r.Enum<Shading>("Shading", {{"Lit", Shading::Lit},
                                {"Ground", Shading::Ground},
                                {"Unlit", Shading::Unlit},
                                {"SoftDisc", Shading::SoftDisc}});
    // Blend::Behind is likewise left without a name, since it draws only where something nearer is
    // already there.
    r.Enum<Blend>("Blend",
                  {{"Opaque", Blend::Opaque}, {"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}});
    r.Enum<ClearMode>("ClearMode", {{"SolidColor", ClearMode::SolidColor},
                                    {"DepthOnly", ClearMode::DepthOnly},
                                    {"Nothing", ClearMode::Nothing}});

    // The renderer's silhouette pointer is not a field: Silhouette sets and clears it when it is
    // enabled and disabled.
    r.Component<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("shading", &MeshRenderer::shading)
        .Field("blend", &MeshRenderer::blend)
        .Field("castShadow", &MeshRenderer::castShadow)
        .Field("shadowSize", &MeshRenderer::shadowSize)
        .Field("layer", &MeshRenderer::layer)
        .Field("meshPosition", &MeshRenderer::meshPosition)
        .Field("meshRotation", &MeshRenderer::meshRotation)
        .Field("meshScale", &MeshRenderer::meshScale);

    r.Component<Silhouette>("Silhouette").Field("color", &Silhouette::color);
    r.Component<RenderBounds>("RenderBounds")
        .Field("radius", &RenderBounds::radius)
        .Field("hideUnderInterface", &RenderBounds::hideUnderInterface);

    // fadeTime needs no limit here because Strength() returns 0 when it is zero or negative.
    r.Component<ScreenEdgeFlash>("ScreenEdgeFlash")
        .Field("color", &ScreenEdgeFlash::color)
        .Field("fadeTime", &ScreenEdgeFlash::fadeTime)
        .Field("width", &ScreenEdgeFlash::width)
        .Operation("Flash", &ScreenEdgeFlash::Flash);

    // A speed of zero would leave the streak hanging: Update() would never move the tail to the
    // end, so the object would never be switched off for reuse.
    r.Component<Tracer>("Tracer")
        .Field("speed", &Tracer::speed)
        .Positive()
        .Field("length", &Tracer::length)
        .Field("width", &Tracer::width)
        .Field("scatter", &Tracer::scatter);

    // Positive rules out zero and NotNegative allows it, so fade, pop and popTime may be 0, while
    // capacity, lifetime and size may not.
    r.Component<FloatingLabels>("FloatingLabels")
        .Field("capacity", &FloatingLabels::capacity)
        .Positive()
        .Field("lifetime", &FloatingLabels::lifetime)
        .Positive()
        .Field("rise", &FloatingLabels::rise)
        .Field("fade", &FloatingLabels::fade)
        .NotNegative()
        .Field("size", &FloatingLabels::size)
        .Positive()
        .Field("pop", &FloatingLabels::pop)
        .NotNegative()
        .Field("popTime", &FloatingLabels::popTime)
        .NotNegative()
        .Field("outline", &FloatingLabels::outline)
        .Field("outlineWidth", &FloatingLabels::outlineWidth)
        .NotNegative();

    r.Component<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clearMode", &Camera::clearMode)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("viewportRect", &Camera::viewportRect);

    r.Component<Light>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity);

    r.Component<RenderSettings>("RenderSettings")
        .Field("ambientSky", &RenderSettings::ambientSky)
        .Field("ambientGround", &RenderSettings::ambientGround)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("shadowOpacity", &RenderSettings::shadowOpacity);

    // Only lifetime carries a limit in this chain. Play, Stop and Clear are bound as operations,
    // so they are reached by name like the fields but run code.
    r.Component<ParticleEffect>("ParticleEffect")
        .Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("looping", &ParticleEffect::looping)
        .Field("duration", &ParticleEffect::duration)
        .Field("rate", &ParticleEffect::rate)
        .Field("burstCount", &ParticleEffect::burstCount)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Positive()
        .Field("speed", &ParticleEffect::speed)
        .Field("size", &ParticleEffect::size)
        .Field("colorStart", &ParticleEffect::colorStart)
        .Field("colorEnd", &ParticleEffect::colorEnd)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("drag", &ParticleEffect::drag)
        .Field("spread", &ParticleEffect::spread)
        .Field("shapeRadius", &ParticleEffect::shapeRadius)
        .Field("additive", &ParticleEffect::additive)
        .Field("flat", &ParticleEffect::flat)
        .Field("hold", &ParticleEffect::hold)
        .Field("scale", &ParticleEffect::scale)
        .Field("offset", &ParticleEffect::offset)
        .Operation("Play", &ParticleEffect::Play)
        .Operation("Stop", &ParticleEffect::Stop)
        .Operation("Clear", &ParticleEffect::Clear);
}

} // namespace wb
