/*
 * Checks that CameraView turns world points into pixels and back without loss, and that its
 * culling and ground hits agree with the view. The parameterised cases run under a perspective and
 * an orthographic lens, so what they expect has to hold for both; the plain tests cover what
 * depends on one lens or on the viewport rectangle. Screen y counts upwards from the bottom, and
 * the third screen component is the distance in front of the camera, which the way back needs.
 */
#include "platform/render/CameraMath.h"

#include "platform/core/MathUtil.h"

#include <gtest/gtest.h>

namespace wb::render {
namespace {

constexpr PixelRect SCREEN{0, 0, 800, 600};

Lens Perspective() {
    return Lens{};
}
Lens Orthographic() {
    Lens l;
    l.orthographic = true;
    l.orthographicSize = 10.0f;
    return l;
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct LensCase {
    const char* name;
    Lens (*lens)();
};

class CameraLenses : public testing::TestWithParam<LensCase> {};

TEST_P(CameraLenses, WorldToScreenAndBackGivesThePointAgain) {
    const glm::vec3 eye{3.0f, 14.0f, -9.0f};
    const CameraView view(eye, math::Euler(55.0f, 20.0f, 0.0f), GetParam().lens(), SCREEN);
    const glm::vec3 points[] = {{0, 0, 0}, {4, 0, 6}, {-7, 2, 3}, {2.5f, -1, 10}};
    for (const glm::vec3& p : points) {
        const glm::vec3 s = view.WorldToScreen(p);
        EXPECT_GT(s.z, 0.0f) << "in front of the camera";
        ExpectNear(view.ScreenToWorld(s), p, 1e-3f);
    }
    // And from the screen: the point under a pixel at a distance lands back on that pixel.
    const glm::vec3 pixel{123.0f, 456.0f, 12.0f};
    // The tolerance is ten times wider than for world points, as the compared values are pixels in
    // the hundreds.
    ExpectNear(view.WorldToScreen(view.ScreenToWorld(pixel)), pixel, 1e-2f);
}

TEST_P(CameraLenses, TopDownCameraSeesPlusXRightAndPlusZUp) {
    const CameraView view({0.0f, 20.0f, 0.0f}, math::Euler(90.0f, 0.0f, 0.0f), GetParam().lens(), SCREEN);
    // Looking straight down from a height of 20, the origin falls on the middle of the screen, 800
    // / 2 and 600 / 2, at distance 20.
    const glm::vec3 centre = view.WorldToScreen({0, 0, 0});
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 20.0f, 1e-4f);
    EXPECT_GT(view.WorldToScreen({1, 0, 0}).x, centre.x + 1.0f);
    EXPECT_GT(view.WorldToScreen({0, 0, 1}).y, centre.y + 1.0f);

    glm::vec3 hit;
    // Pixel (600, 500) lies right of and above the middle (400, 300), so the ground point must
    // have positive x and z.
    ASSERT_TRUE(view.ScreenToGround({600.0f, 500.0f}, 0.0f, hit));
    EXPECT_GT(hit.x, 0.0f);
    EXPECT_GT(hit.z, 0.0f);
    EXPECT_NEAR(hit.y, 0.0f, 1e-4f);
}

TEST_P(CameraLenses, CullsWhatIsBehindOrBesideTheView) {
    // The identity rotation (w first) looks along +z, so a negative z is behind the camera.
    const CameraView view({0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0), GetParam().lens(), SCREEN);
    EXPECT_TRUE(view.SphereVisible({0, 0, 10}, 0.5f));
    EXPECT_FALSE(view.SphereVisible({0, 0, -10}, 0.5f));
    EXPECT_FALSE(view.SphereVisible({200, 0, 10}, 0.5f));
    EXPECT_TRUE(view.SphereVisible({0, 0, -0.4f}, 1.0f)) << "a sphere reaching over the near plane is drawn";
}

INSTANTIATE_TEST_SUITE_P(Both, CameraLenses,
                         testing::Values(LensCase{"Perspective", Perspective},
                                         LensCase{"Orthographic", Orthographic}),
                         [](const testing::TestParamInfo<LensCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CameraMath, OrthographicSizeIsHalfTheVisibleHeight) {
    const CameraView view({0.0f, 20.0f, 0.0f}, math::Euler(90.0f, 0.0f, 0.0f), Orthographic(), SCREEN);
    EXPECT_NEAR(view.WorldToScreen({0, 0, 10}).y, 600.0f, 1e-3f);
    // Half the width is the half height times the aspect: 10 * 800 / 600 = 13.33 units reach the
    // right edge.
    EXPECT_NEAR(view.WorldToScreen({10.0f * 800 / 600, 0, 0}).x, 800.0f, 1e-2f);
}

TEST(CameraMath, ViewportOffsetMovesScreenPoints) {
    const CameraView view({0.0f, 20.0f, 0.0f}, math::Euler(90.0f, 0.0f, 0.0f), Perspective(),
                          {100, 50, 400, 300});
    // The middle is the viewport's offset plus half its size: 100 + 400 / 2 = 300 and 50 + 300 / 2
    // = 200.
    const glm::vec3 centre = view.WorldToScreen({0, 0, 0});
    EXPECT_NEAR(centre.x, 300.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 200.0f, 1e-3f);
    ExpectNear(view.ScreenToWorld(centre), {0, 0, 0}, 1e-3f);
}

} // namespace
} // namespace wb::render
