/*
 * Loads the real controller files from the assets folder and checks them against what is expected
 * of them: parameter names and types, state names, and how the bones move. Build puts a controller
 * on a humanoid or four-legged skeleton made from template text. The tests then set parameters,
 * step time and measure angles or heights. Limits are loose, so that a pose can be retouched
 * without breaking them, while a wrong leg, arm or fall still shows. Another test parses each JSON
 * file in the folder, listed in a table or not.
 */
#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllers.h"
#include "platform/anim/ControllerLoader.h"
#include "platform/core/MathUtil.h"
#include "platform/resources/Resources.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace wb::test {
namespace {

namespace fs = std::filesystem;
using Type = AnimatorController::ParameterType;

// WB_ASSETS in the environment wins. When it is unset or empty, the path compiled in as
// WB_SOURCE_ASSETS is used.
fs::path Assets() {
    const char* env = std::getenv("WB_ASSETS");
    return env != nullptr && *env != 0 ? fs::path(env) : fs::path(WB_SOURCE_ASSETS);
}

// The skeletons the controllers are made for (see assets/controllers/README.md).
const char* HUMANOID = R"({"name": "Body", "children": [{"name": "Model",
  "components": [{"type": "Animator", "controller": "CONTROLLER"}],
  "children": [{"name": "Hips", "position": [0, 0.9, 0], "children": [
    {"name": "Torso", "position": [0, 0.1, 0], "children": [
      {"name": "Head", "position": [0, 0.55, 0]},
      {"name": "ArmL", "position": [-0.3, 0.45, 0]}, {"name": "ArmR", "position": [0.3, 0.45, 0]}]},
    {"name": "LegL", "position": [-0.12, 0, 0]}, {"name": "LegR", "position": [0.12, 0, 0]}]}]}]})";

// "Body" occurs twice: as the root object and as the trunk below Model. Bone paths start below
// Model, so "Body/LegFL" means the trunk's leg.
const char* QUADRUPED = R"({"name": "Body", "children": [{"name": "Model",
  "components": [{"type": "Animator", "controller": "CONTROLLER"}],
  "children": [{"name": "Body", "position": [0, 0.55, 0], "children": [
    {"name": "Head", "position": [0, 0.15, 0.5]}, {"name": "Tail", "position": [0, 0.1, -0.45]},
    {"name": "LegFL", "position": [-0.15, 0, 0.35]}, {"name": "LegFR", "position": [0.15, 0, 0.35]},
    {"name": "LegBL", "position": [-0.15, 0, -0.35]}, {"name": "LegBR", "position": [0.15, 0, -0.35]}]}]}]})";

/// A shipped controller on its skeleton, built from a template through the registry.
class Shipped : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // The template names its component by the string "Animator", so the type has to be registered
    // before any Build.
    static void SetUpTestSuite() { RegisterAnimTypes(); }

    Engine engine{1};
    GameObject* body = nullptr;
    Animator* animator = nullptr;

    // Must run before Bone, Step or SwingX are of use, as it sets body and animator. The assets
    // folder is set first because instantiating the template already loads the controller, which
    // is checked at the end. A second call replaces both pointers.
    void Build(const std::string& controller, bool quadruped = false) {
        engine.Module<Resources>().SetAssets(AssetFolder(Assets()));
        std::string text = quadruped ? QUADRUPED : HUMANOID;
        // The search is case-sensitive, so it passes over the "controller" key and finds the
        // placeholder, whose length is 10.
        text.replace(text.find("CONTROLLER"), 10, controller);
        LoadErrors errors;
        auto tmpl = ParseTemplateFile(text, "skeleton.json", false, errors);
        // Checked before the template is dereferenced below.
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        body = engine.Module<Resources>().Instantiate(*tmpl);
        animator = body->GetTransform().Find("Model")->Owner().GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Controller(), nullptr) << controller;
    }
    // The path is relative to Model, and the bone must exist, since the result of Find is
    // dereferenced.
    Transform& Bone(const std::string& path) { return *body->GetTransform().Find("Model/" + path); }
    void Step(float seconds) {
        // Rounds to whole frames: 0.05 s is 3 frames and 0.06 s is 4. Truncating could lose a
        // frame when the division comes out just below a whole number.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / FRAME)); i < n; ++i)
            engine.Frame(FRAME);
    }
    /// Signed swing of a bone about its x axis (degrees; forward is negative).
    float SwingX(const std::string& path) {
        // Follows where a limb hanging straight down points after the rotation. A turn of +30
        // about x gives (0, -0.87, -0.5), and atan2(0.5, 0.87) is 30 again. The sideways part is
        // left out.
        const glm::vec3 down = Bone(path).LocalRotation() * glm::vec3(0, -1, 0);
        return glm::degrees(std::atan2(-down.z, -down.y));
    }
};

// The names and types that one controller file must offer. Removing or renaming one of them in the
// file fails its case.
struct Contract {
    const char* path;
    std::vector<std::pair<const char*, Type>> parameters;
    std::vector<const char*> states;
};

class ShippedContract : public Shipped, public ::testing::WithParamInterface<Contract> {};

// The Dog stands on the humanoid skeleton here too, which is enough because no pose is checked.
TEST_P(ShippedContract, LoadsWithoutProblemsAndHasWhatTheGameUses) {
    // Created before Build so that warnings raised while loading are counted as well.
    LogRecorder log;
    Build(GetParam().path);
    const AnimatorController& c = *animator->Controller();
    for (auto [name, type] : GetParam().parameters) {
        const int i = c.FindParameter(name);
        // A negative index means the parameter is missing. The ASSERT keeps it from being used as
        // an index on the next line.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c.parameters[i].type, type) << name;
    }
    for (const char* state : GetParam().states)
        EXPECT_TRUE(animator->Play(state)) << state;
    EXPECT_EQ(log.Count(log::Level::Warning) + log.Count(log::Level::Error), 0);
}

// Cases are named after the last part of the path, "Hero" for "controllers/Hero", so each path may
// appear only once in this list.
INSTANTIATE_TEST_SUITE_P(
    Files, ShippedContract,
    ::testing::Values(
        Contract{"controllers/Hero",
                 {{"move", Type::Bool}, {"move-dir", Type::Int}, {"shot", Type::Bool}, {"damage", Type::Int}},
                 {"idle", "move-0", "move-7", "Soldier@Death01_A"}},
        Contract{"controllers/Zombie",
                 {{"move", Type::Bool}, {"attack", Type::Int}, {"die", Type::Int}},
                 {"idle", "move", "attack1", "attack2", "die", "die2"}},
        Contract{"controllers/Dog",
                 {{"move", Type::Bool}, {"attack", Type::Int}, {"die", Type::Int}},
                 {"idle", "move", "attack1", "attack2", "die", "die2"}},
        Contract{"controllers/Boss",
                 {{"move", Type::Bool}, {"attack", Type::Int}, {"die", Type::Int}},
                 {"idle", "move", "attack1", "attack2", "die", "die2"}},
        Contract{"controllers/Crawler",
                 {{"move", Type::Bool}, {"attack", Type::Int}, {"die", Type::Int}},
                 {"idle", "move", "attack1", "attack2", "die", "die2"}},
        Contract{"controllers/Ghost",
                 {{"move", Type::Bool}, {"attack", Type::Int}, {"die", Type::Int}},
                 {"idle", "move", "attack1", "attack2", "die", "die2"}},
        Contract{"controllers/CameraShake", {{"CameraShakeTrigger", Type::Trigger}}, {"still", "shake"}}),
    [](const auto& info) { return fs::path(info.param.path).filename().string(); });

TEST(ShippedFiles, EveryControllerFileParses) {
    for (const auto& entry : fs::directory_iterator(Assets() / "controllers")) {
        // The folder may hold other files, such as the README, which are not controllers.
        if (entry.path().extension() != ".json")
            continue;
        // A fresh list for each file, so a problem is not reported again under the next one.
        LoadErrors errors;
        EXPECT_NE(LoadAnimatorController(entry.path(), errors), nullptr) << entry.path();
        for (const LoadError& e : errors)
            ADD_FAILURE() << e.ToString();
    }
}

struct Walker {
    const char* path;
    bool quadruped;
    const char* left;
    const char* right;
};

class ShippedGait : public Shipped, public ::testing::WithParamInterface<Walker> {};

TEST_P(ShippedGait, LegsSwingInTurnWhileMoving) {
    Build(GetParam().path, GetParam().quadruped);
    // Picks a walking direction where the controller has this parameter. Where it does not, the
    // call changes nothing.
    animator->SetInteger("move-dir", 0);
    animator->SetBool("move", true);
    // Gives the change from standing to walking time to settle before sampling begins.
    Step(0.5f);
    float widest = 0.0f;
    // 30 samples of 0.05 s cover 1.5 s of walking.
    for (int i = 0; i < 30; ++i) {
        Step(0.05f);
        const float l = SwingX(GetParam().left), r = SwingX(GetParam().right);
        // Near the middle of a stride both angles are small and their signs mean little, so only
        // clear swings are compared. At 20 and -20 the product is -400, which passes.
        if (std::abs(l) > 8.0f && std::abs(r) > 8.0f) {
            EXPECT_LT(l * r, 0.0f) << "one leg forward while the other is back, at sample " << i;
        }
        widest = std::max(widest, std::abs(l - r));
    }
    // Without this, legs that hardly move would pass, as they would never reach the 8 degrees that
    // the sign check asks for.
    EXPECT_GT(widest, 30.0f) << "a stride, not a shuffle";
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedGait,
                         ::testing::Values(Walker{"controllers/Hero", false, "Hips/LegL", "Hips/LegR"},
                                           Walker{"controllers/Zombie", false, "Hips/LegL", "Hips/LegR"},
                                           Walker{"controllers/Boss", false, "Hips/LegL", "Hips/LegR"},
                                           Walker{"controllers/Dog", true, "Body/LegFL", "Body/LegFR"}),
                         [](const auto& info) { return fs::path(info.param.path).filename().string(); });

struct Death {
    const char* path;
    bool quadruped;
    // The trunk bone whose tilt and height are measured.
    const char* pelvis;
    int die; ///< 0: play the hero's death state
};

class ShippedDeath : public Shipped, public ::testing::WithParamInterface<Death> {};

TEST_P(ShippedDeath, TheBodyEndsLyingOnTheGround) {
    Build(GetParam().path, GetParam().quadruped);
    // Walks first, so that the fall starts from a body in motion and not from a neutral pose.
    animator->SetBool("move", true);
    Step(0.5f);
    animator->SetBool("move", false);
    if (GetParam().die > 0)
        animator->SetInteger("die", GetParam().die);
    else
        ASSERT_TRUE(animator->Play("Soldier@Death01_A"));
    Step(2.0f);
    Transform& pelvis = Bone(GetParam().pelvis);
    // The y of the turned up vector is the cosine of the tilt: 1 when upright, 0 when flat.
    // Staying under 0.2 means at least about 78 degrees from upright.
    const glm::vec3 up = pelvis.Rotation() * math::UP;
    EXPECT_LT(std::abs(up.y), 0.2f) << "the trunk lies flat";
    // World height, which starts near 0.9 for the humanoid and 0.55 for the four-legged body.
    // Tilting alone is not enough, so the state has to lower the trunk too.
    EXPECT_LT(pelvis.Position().y, 0.3f) << "and low, on the ground";
    EXPECT_GT(pelvis.Position().y, 0.1f) << "not under it";
    // An attack asked for after death must not bring the body back up.
    animator->SetInteger("attack", 1);
    Step(0.5f);
    EXPECT_LT(std::abs((pelvis.Rotation() * math::UP).y), 0.2f) << "the dead stay down";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShippedDeath,
    ::testing::Values(
        Death{"controllers/Hero", false, "Hips", 0}, Death{"controllers/Zombie", false, "Hips", 1},
        Death{"controllers/Zombie", false, "Hips", 4}, Death{"controllers/Boss", false, "Hips", 2},
        Death{"controllers/Boss", false, "Hips", 3}, Death{"controllers/Crawler", false, "Hips", 1},
        Death{"controllers/Ghost", false, "Hips", 2}, Death{"controllers/Ghost", false, "Hips", 4},
        Death{"controllers/Dog", true, "Body", 1}, Death{"controllers/Dog", true, "Body", 3}),
    [](const auto& info) {
        // The number keeps names apart where a controller is listed twice, as in Zombie_1 and
        // Zombie_4. Test names must not repeat.
        return fs::path(info.param.path).filename().string() + "_" + std::to_string(info.param.die);
    });

// Attack 1 belongs to the right arm and attack 2 to the left, in each of the four controllers.
TEST_F(Shipped, EachStrikeSwingsItsOwnArm) {
    for (const char* path :
         {"controllers/Zombie", "controllers/Boss", "controllers/Crawler", "controllers/Ghost"}) {
        for (int attack : {1, 2}) {
            // A new character for each strike, so that no pose or state carries over. It is
            // destroyed at the end of the round.
            Build(path);
            animator->SetInteger("attack", attack);
            float right = 0.0f, left = 0.0f;
            for (int i = 0; i < 30; ++i) {
                Step(0.05f);
                // Keeps the widest angle seen, since the moment of the strike differs between
                // controllers. The skeleton gives the arms no rotation of their own, so identity
                // is their rest pose.
                right = std::max(right,
                                 math::Angle(Bone("Hips/Torso/ArmR").LocalRotation(), glm::quat(1, 0, 0, 0)));
                left = std::max(left,
                                math::Angle(Bone("Hips/Torso/ArmL").LocalRotation(), glm::quat(1, 0, 0, 0)));
            }
            const float striking = attack == 1 ? right : left, other = attack == 1 ? left : right;
            EXPECT_GT(striking, 100.0f) << path << " attack " << attack;
            // The other arm may move along, but must stay well behind: 110 against 65 passes, 110
            // against 80 does not.
            EXPECT_GT(striking, other + 40.0f) << path << " attack " << attack;
            engine.Destroy(*body);
        }
    }
}

TEST_F(Shipped, HeroRecoilAndFlinchPlayOverTheWalk) {
    Build("controllers/Hero");
    animator->SetInteger("move-dir", 2);
    animator->SetBool("move", true);
    Step(0.5f);
    // The arm's pose in mid-walk, the base from which the recoil is measured.
    const glm::quat arm = Bone("Hips/Torso/ArmR").LocalRotation();
    animator->SetBool("shot", true);
    animator->SetInteger("damage", 1);
    // Four frames, short enough to catch recoil and flinch while they still play.
    Step(0.06f);
    // Each layer keeps its own state, so the walk in layer 0 goes on while layers 1 and 2 react.
    EXPECT_EQ(animator->CurrentState(0), "move-2");
    EXPECT_EQ(animator->CurrentState(1), "recoil");
    EXPECT_EQ(animator->CurrentState(2), "flinch-1");
    EXPECT_GT(math::Angle(Bone("Hips/Torso/ArmR").LocalRotation(), arm), 5.0f) << "the arm kicks up";
    // With both parameters back at rest, half a second is enough for the upper layers to return to
    // "aim" and "none".
    animator->SetBool("shot", false);
    animator->SetInteger("damage", 0);
    Step(0.5f);
    EXPECT_EQ(animator->CurrentState(1), "aim");
    EXPECT_EQ(animator->CurrentState(2), "none");
}

} // namespace
} // namespace wb::test
