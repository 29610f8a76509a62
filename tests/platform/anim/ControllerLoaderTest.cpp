/*
 * Checks how controller text and files are refused and reported. Faulty texts go straight to the
 * parser, which must return null and name the file, the JSON path and the expectation. The file
 * tests write into a scratch assets folder and let animators load by path, so they also cover what
 * reaches the log and how an animator behaves without a controller.
 */
#include "AnimFixture.h"
#include "platform/anim/AnimatorControllers.h"
#include "platform/resources/Resources.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace wb::test {
namespace {

using ::testing::HasSubstr;

// One faulty text with the report it must cause. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct Broken {
    const char* name;
    const char* json;
    // Slash-separated path to the offending value, with array indexes counted from 0. It is empty
    // when the fault concerns the whole document.
    const char* jsonPath;
    const char* message; // part of the message
};

// Each text should hold a single fault, since only the first error is compared. In KeysBackwards
// the second key's 0.2 comes after 0.5, so the path ends in keys/1/time. The misspelt "lenght" is
// deliberate.
const Broken BROKEN[] = {
    {"NotJson", R"({"states": [)", "", "not valid JSON"},
    {"NotAnObject", R"([1, 2])", "", "expected an object"},
    {"NoStates", R"({"states": []})", "/states", "at least one state"},
    {"BadLength", R"({"states": [{"name": "a", "length": "long"}]})", "/states/0/length",
     "expected a number above 0, got \"long\""},
    {"UnknownField", R"({"states": [{"name": "a", "lenght": 2}]})", "/states/0/lenght", "unknown field"},
    {"TwoStatesOneName", R"({"states": [{"name": "a"}, {"name": "a"}]})", "/states/1/name", "comes earlier"},
    {"BadVector", R"({"states": [{"name": "a", "bones": [{"bone": "Hips", "rotation": [1, 2]}]}]})",
     "/states/0/bones/0/rotation", "expected [x, y, z]"},
    {"KeysBackwards",
     R"({"states": [{"name": "a", "bones": [{"bone": "Hips", "keys": [{"time": 0.5}, {"time": 0.2}]}]}]})",
     "/states/0/bones/0/keys/1/time", "keys run forward"},
    {"BadEase", R"({"states": [{"name": "a", "bones": [{"bone": "Hips", "keys": [{"ease": "fast"}]}]}]})",
     "/states/0/bones/0/keys/0/ease", "\"linear\", \"in\", \"out\" or \"inOut\""},
    {"BadParameterType", R"({"parameters": [{"name": "move", "type": "float"}], "states": [{"name": "a"}]})",
     "/parameters/0/type", "\"bool\", \"int\" or \"trigger\""},
    {"TransitionToNowhere", R"({"layers": [{"states": [{"name": "idle"}], "transitions": [{"to": "run"}]}]})",
     "/layers/0/transitions/0/to", "no state \"run\" in this layer"},
    {"UnknownConditionParameter",
     R"({"states": [{"name": "a"}], "transitions": [{"to": "a", "when": [{"param": "move", "is": true}]}]})",
     "/transitions/0/when/0/param", "no parameter \"move\""},
    {"IntComparedAsBool",
     R"({"parameters": [{"name": "attack", "type": "int"}], "states": [{"name": "a"}],
         "transitions": [{"to": "a", "when": [{"param": "attack", "is": true}]}]})",
     "/transitions/0/when/0", "for the int parameter \"attack\""},
    {"DefaultOfWrongType",
     R"({"parameters": [{"name": "move", "type": "bool", "default": 1}], "states": [{"name": "a"}]})",
     "/parameters/0/default", "expected true or false"},
};

class BrokenController : public ::testing::TestWithParam<Broken> {};

// The path must match exactly, while the message need only contain the given part, so its wording
// can grow without touching the table.
TEST_P(BrokenController, IsRefusedWithFileJsonPathAndWhatWasExpected) {
    LoadErrors errors;
    EXPECT_EQ(ParseAnimatorController(GetParam().json, "controllers/Broken.json", errors), nullptr);
    // Has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().file, "controllers/Broken.json");
    EXPECT_EQ(errors.front().jsonPath, GetParam().jsonPath);
    EXPECT_THAT(errors.front().message, HasSubstr(GetParam().message));
}

// Names each case after its row, so a failure shows the fault and not just an index.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenController, ::testing::ValuesIn(BROKEN),
                         [](const auto& info) { return std::string(info.param.name); });

/// Animators that name controller files in a scratch assets folder.
class ControllerFiles : public AnimFixture {
protected:
    // One folder per process: CTest runs the cases of this suite side by side.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("anim_controller_files_" + std::to_string(::getpid()));

    // Clears leftovers of an earlier process that had the same id, then creates the folder before
    // the engine is pointed at it. Each test thus starts with no controller files.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "controllers");
        engine.Module<Resources>().SetAssets(AssetFolder(dir));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Takes the name without its extension, as the animators do. The temporary stream is closed at
    // the end of the statement, so the text is on disk before a following SetController reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "controllers" / (name + ".json")) << text;
    }
};

TEST_F(ControllerFiles, MissingControllerWarnsOnceAndItsAnimatorsDoNothing) {
    LogRecorder log;
    Animator& a = model.AddComponent<Animator>();
    // Two animators ask for the same path, to show that the warning belongs to the path and not to
    // each animator.
    Animator& b = root.AddComponent<Animator>();
    a.SetController("controllers/Nope");
    b.SetController("controllers/Nope");
    // Calls on an animator without a controller must neither fail nor log. The count below covers
    // warnings of any text, so one extra line would break it.
    a.SetBool("move", true);
    EXPECT_FALSE(a.Play("move"));
    Step(2);
    EXPECT_FALSE(a.GetBool("move"));
    EXPECT_EQ(a.CurrentState(), "");
    EXPECT_EQ(a.Controller(), nullptr);
    EXPECT_EQ(log.Count(log::Level::Warning), 1) << "one warning for the path, none for the calls";
    EXPECT_THAT(log.Lines().front().text, HasSubstr("No animation controller \"controllers/Nope\""));
}

TEST_F(ControllerFiles, BrokenFileIsReportedWithItsPathAndTheAnimatorCarriesOn) {
    LogRecorder log;
    // "loop" must be a bool, so the quoted "yes" is the fault reported at /states/0/loop.
    Write("Bad", R"({"states": [{"name": "idle", "loop": "yes"}]})");
    Animator& a = model.AddComponent<Animator>();
    a.SetController("controllers/Bad");
    Step();
    EXPECT_EQ(a.Controller(), nullptr);
    // An ASSERT, since the next check reads the first recorded line and needs one to exist.
    ASSERT_EQ(log.Count(log::Level::Error), 1);
    EXPECT_THAT(log.Lines().front().text, HasSubstr("Bad.json: /states/0/loop: expected true or false"));

    // The same animator is used again, which shows that a failed load does not keep it from taking
    // a good controller later.
    Write("Good", R"({"states": [{"name": "idle"}]})");
    a.SetController("controllers/Good");
    Step();
    EXPECT_EQ(a.CurrentState(), "idle");
}

TEST_F(ControllerFiles, PathsLeavingTheAssetsFolderAreRefused) {
    LogRecorder log;
    Animator& a = model.AddComponent<Animator>();
    // The ".." would lead out of the scratch folder. The refusal shows as one warning and a null
    // controller.
    a.SetController("../outside");
    Step();
    EXPECT_EQ(a.Controller(), nullptr);
    EXPECT_EQ(log.Count(log::Level::Warning), 1);
}

} // namespace
} // namespace wb::test
