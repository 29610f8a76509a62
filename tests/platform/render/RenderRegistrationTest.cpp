/*
 * Checks that render components can be created, filled from JSON and called through the type
 * registry by name alone. Read registers the types, looks one up, creates a component and runs the
 * field reader over the parsed text, collecting problems in the caller's error list. The tests
 * then compare the component's values, or the paths of the reported errors. The last test skips
 * JSON and calls methods by name on a component living in an engine.
 */
#include "RenderSceneFixture.h"

#include "platform/serialize/JsonFields.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wb {
namespace {

/// Reads `json` into a fresh component of the registered type `name`; returns it, errors in `errors`.
template <class T> std::unique_ptr<Component> Read(const char* name, const char* json, LoadErrors& errors) {
    // Must come before the lookup. It runs again for every Read, so registering has to tolerate
    // repeats within one process.
    RegisterRenderTypes();
    const TypeInfo* type = TypeRegistry::Global().Find(name);
    // An ASSERT macro can't be used in a function that returns a value, hence the expectation
    // followed by an early return.
    EXPECT_NE(type, nullptr) << name;
    if (!type)
        return nullptr;
    std::unique_ptr<Component> c = type->create();
    FieldReadContext ctx;
    ctx.file = "scene.json";
    ctx.errors = &errors;
    // The last argument is the prefix of reported paths: a bad "mesh" field comes out as
    // "/components/0/mesh". Malformed JSON throws from parse and does not reach the error list.
    ReadFields(*type, type->self(*c), nlohmann::json::parse(json), ctx, "/components/0");
    // The callers static_cast the result to T, which is valid only if the registry created that
    // very type or one derived from it.
    EXPECT_NE(dynamic_cast<T*>(c.get()), nullptr);
    return c;
}

TEST(RenderRegistration, SceneFilesSetTheFieldsOfEveryRenderComponent) {
    LoadErrors errors;
    auto r = Read<MeshRenderer>(
        "MeshRenderer",
        R"({"mesh": "Sphere", "color": "#ff0000", "shading": "Ground", "castShadow": true, "layer": 3,
            "meshPosition": [0, 1, 0], "meshRotation": [90, 0, 0], "meshScale": [1, 2, 1]})",
        errors);
    auto& mesh = static_cast<MeshRenderer&>(*r);
    EXPECT_EQ(mesh.MeshName(), "Sphere");
    // The hex text gives no alpha, and the colour must come out opaque. The camera's three-number
    // background below follows the same rule.
    EXPECT_EQ(mesh.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh.Shading(), render::Shading::Ground);
    EXPECT_TRUE(mesh.CastShadow());
    EXPECT_EQ(mesh.Layer(), 3);
    EXPECT_EQ(mesh.MeshPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh.MeshRotation(), glm::vec3(90, 0, 0));
    EXPECT_EQ(mesh.MeshScale(), glm::vec3(1, 2, 1));

    auto c = Read<Camera>("Camera", R"({"orthographic": true, "orthographicSize": 12, "clearMode": "Nothing",
                                        "backgroundColor": [0, 0, 1], "cullingMask": 32})",
                          errors);
    auto& camera = static_cast<Camera&>(*c);
    EXPECT_TRUE(camera.Orthographic());
    EXPECT_EQ(camera.OrthographicSize(), 12.0f);
    EXPECT_EQ(camera.GetClearMode(), ClearMode::Nothing);
    EXPECT_EQ(camera.BackgroundColor(), (Color{0, 0, 1, 1}));
    // 32 is 1 << 5, a mask that admits layer 5 alone.
    EXPECT_EQ(camera.CullingMask(), 32u);

    auto l = Read<Light>("Light", R"({"color": [1, 0.5, 0.25], "intensity": 2})", errors);
    EXPECT_EQ(static_cast<Light&>(*l).Intensity(), 2.0f);

    auto p = Read<ParticleEffect>(
        "ParticleEffect", R"({"burstCount": 5, "size": [1, 2], "looping": true, "offset": [0, 1, 0]})",
        errors);
    auto& effect = static_cast<ParticleEffect&>(*p);
    EXPECT_EQ(effect.burstCount, 5);
    EXPECT_EQ(effect.size, glm::vec2(1, 2));
    EXPECT_TRUE(effect.looping);
    EXPECT_EQ(effect.offset, glm::vec3(0, 1, 0));

    auto b = Read<RenderBounds>("RenderBounds", R"({"radius": 2.5})", errors);
    EXPECT_EQ(static_cast<RenderBounds&>(*b).radius, 2.5f);
    // One list gathers the errors of all the reads above, so a single check covers them. The
    // message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
}

TEST(RenderRegistration, AWrongValueIsReportedWithItsPath) {
    LoadErrors errors;
    // Two faults of different kinds, a number where a name belongs and an unknown enum name. Both
    // must be reported, so reading has to go on after the first.
    Read<MeshRenderer>("MeshRenderer", R"({"mesh": 3, "blend": "Glass"})", errors);
    std::vector<std::string> paths;
    for (const LoadError& e : errors)
        paths.push_back(e.jsonPath);
    EXPECT_THAT(paths, testing::UnorderedElementsAre("/components/0/mesh", "/components/0/blend"));
}

TEST(RenderRegistration, EffectsArePlayedAndStoppedByName) {
    RegisterRenderTypes();
    Engine engine{1};
    auto& e = engine.CreateObject("Fx").AddComponent<ParticleEffect>();
    // Keeps the effect from starting by itself, so that the emission seen below is the work of
    // Play.
    e.playOnAwake = false;
    EXPECT_TRUE(TypeRegistry::Global().Call(e, "Play"));
    EXPECT_TRUE(e.IsEmitting());
    EXPECT_TRUE(TypeRegistry::Global().Call(e, "Stop"));
    EXPECT_FALSE(e.IsEmitting());
}

} // namespace
} // namespace wb
