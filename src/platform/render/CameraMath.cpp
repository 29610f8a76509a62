/*
 * Holds the camera geometry: a CameraView is built once from position, rotation, lens and
 * viewport, and its queries then read the stored matrices and planes. World points reach the
 * screen through viewProjection, while pixels go back through its inverse as a ray from the near
 * plane, on which both ScreenToWorld and ScreenToGround rely.
 */
#include "platform/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace wb::render {

glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation) {
    // The camera's own frame looks along +z; eye space looks along -z, hence the mirrored z.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(world);
}

glm::mat4 ProjectionMatrix(const Lens& lens, float aspect) {
    // A zero aspect would make both projections divide by zero.
    aspect = std::max(aspect, 1e-4f);
    if (lens.orthographic) {
        const float h = lens.orthographicSize;
        // A size of 5 at aspect 2 spans -10 to 10 across and -5 to 5 upwards.
        return glm::ortho(-h * aspect, h * aspect, -h, h, lens.nearClip, lens.farClip);
    }
    return glm::perspective(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
}

CameraView::CameraView(const glm::vec3& cameraPosition, const glm::quat& rotation, const Lens& cameraLens,
                       const PixelRect& pixelViewport)
    : view(ViewMatrix(cameraPosition, rotation)),
      projection(ProjectionMatrix(cameraLens, static_cast<float>(pixelViewport.width) /
                                                  static_cast<float>(std::max(pixelViewport.height, 1)))),
      position(cameraPosition), forward(rotation * glm::vec3(0.0f, 0.0f, 1.0f)), viewport(pixelViewport),
      lens(cameraLens) {
    viewProjection = projection * view;
    inverseViewProjection = glm::inverse(viewProjection);
    // Gribb-Hartmann: the planes are sums and differences of the matrix rows.
    const glm::mat4 t = glm::transpose(viewProjection);
    // glm indexes columns, so the transpose makes t[0] to t[3] the rows. The order is left, right,
    // bottom, top, near, far, and each plane is positive on its inner side: w + x >= 0 means not
    // past the left edge.
    planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With unit normals the plane equation gives a distance in world units, which SphereVisible
    // compares with a radius.
    for (glm::vec4& p : planes)
        p /= glm::length(glm::vec3(p));
}

glm::vec3 CameraView::WorldToScreen(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // For a perspective lens, w is 0 level with the camera, which must not be divided by. Behind
    // it w is negative, so x and y come out mirrored; the returned z is then negative too.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Maps -1..1 to the viewport: an x of 0 with the viewport at 100 and 800 wide lands on pixel
    // 500.
    return {static_cast<float>(viewport.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(viewport.width),
            static_cast<float>(viewport.y) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(viewport.height),
            glm::dot(world - position, forward)};
}

glm::vec3 CameraView::UnprojectNdc(const glm::vec3& ndc) const {
    const glm::vec4 p = inverseViewProjection * glm::vec4(ndc, 1.0f);
    return glm::vec3(p) / p.w;
}

// Unprojects the pixel at both ends of the depth range, -1 and 1, and joins the two points. This
// suits both lenses: perspective rays spread out, orthographic ones stay parallel. The viewport's
// width and height must not be 0.
void CameraView::ScreenRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const {
    const glm::vec2 ndc{
        (screen.x - static_cast<float>(viewport.x)) / static_cast<float>(viewport.width) * 2.0f - 1.0f,
        (screen.y - static_cast<float>(viewport.y)) / static_cast<float>(viewport.height) * 2.0f - 1.0f};
    origin = UnprojectNdc({ndc, -1.0f});
    direction = glm::normalize(UnprojectNdc({ndc, 1.0f}) - origin);
}

glm::vec3 CameraView::ScreenToWorld(const glm::vec3& screen) const {
    glm::vec3 origin, direction;
    ScreenRay(glm::vec2(screen), origin, direction);
    // Walk from the camera's plane (not the near plane) so z means the same as in WorldToScreen.
    const float along = glm::dot(direction, forward);
    const float startDepth = glm::dot(origin - position, forward);
    // Dividing by along turns depth into length on a slanted ray. From a start depth of 0.3 to z =
    // 10 the depth is 9.7; where along is 0.5, the ray runs 19.4.
    return origin + direction * ((screen.z - startDepth) / along);
}

bool CameraView::ScreenToGround(const glm::vec2& screen, float height, glm::vec3& hit) const {
    glm::vec3 origin, direction;
    ScreenRay(screen, origin, direction);
    // A nearly level ray has no usable crossing, and the division below would blow up.
    if (std::abs(direction.y) < 1e-6f)
        return false;
    const float t = (height - origin.y) / direction.y;
    // A negative t puts the plane behind the ray's start; hit stays untouched. From y = 10 with
    // direction.y = -0.5, height 0 gives t = 20.
    if (t < 0.0f)
        return false;
    hit = origin + direction * t;
    return true;
}

bool CameraView::SphereVisible(const glm::vec3& centre, float radius) const {
    // A sphere of radius 1 passes with its centre 0.5 outside a plane and fails at 1.5. Near a
    // corner it may pass all six planes without touching the view, so true means possibly visible.
    return std::all_of(planes.begin(), planes.end(),
                       [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), centre) + p.w >= -radius; });
}

} // namespace wb::render
