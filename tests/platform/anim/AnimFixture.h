#pragma once
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerLoader.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace wb::test {

/// An engine with one character: "Zombie" → "Model" → "Hips" → {"LegL", "LegR", "Torso" → "ArmR"}.
/// Frames are a fixed 0.05 s so that poses land on known times.
class AnimFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.05f;

    Engine engine{1};
    GameObject& root = engine.CreateObject("Zombie");
    GameObject& model = engine.CreateObject("Model", &root.GetTransform());
    Transform& hips = Bone("Hips", model.GetTransform());
    Transform& legL = Bone("LegL", hips);
    Transform& legR = Bone("LegR", hips);
    Transform& torso = Bone("Torso", hips);

    Transform& Bone(const std::string& name, Transform& parent) {
        return engine.CreateObject(name, &parent).GetTransform();
    }

    /// Parses controller text; the test fails when it has problems.
    static std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
        LoadErrors errors;
        auto c = ParseAnimatorController(text, "test.json", errors);
        for (const LoadError& e : errors)
            ADD_FAILURE() << e.ToString();
        return c;
    }

    Animator& AddAnimator(const std::string& text) {
        Animator& a = model.AddComponent<Animator>();
        a.SetController(Controller(text));
        return a;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(FRAME);
    }

    /// Degrees between two rotations.
    static float Off(const glm::quat& a, const glm::quat& b) { return math::Angle(a, b); }
};

} // namespace wb::test
