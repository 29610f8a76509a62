/*
 * Covers the way from a JSON file to live objects: a prefab is read into a Template, Instantiate
 * copies it into the engine, and scene files can build objects from templates and reach into the
 * copies by path. The fixture gives each test its own engine and a fresh asset folder, which the
 * test fills before loading. The checks cover field values, references, the memory block behind a
 * copy, and exact error messages. Start and a scene change requested with LoadScene happen inside
 * engine.Frame, so those tests step a frame before they look.
 */
#include "platform/core/Block.h"
#include "platform/resources/Resources.h"
#include "platform/serialize/JsonFile.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace wb {
namespace {

enum class Kind { Walker, Runner };

struct Drop {
    std::string item;
    int count = 0;
};

// Holds one field of each kind the files below can fill: numbers, enum, colour, vector, list of
// structs, handles and a template reference. startedWithLives and pressed are not registered, so a
// file cannot set them; they record what the engine did to the component.
class Mover : public Component {
public:
    float speed = 1.0f;
    int lives = 3;
    Kind kind = Kind::Walker;
    Color tint;
    glm::vec3 offset{0.0f};
    std::vector<Drop> drops;
    Handle<Transform> target;
    // A file gives the path of an object here, and the handle receives that object's Mover. It
    // stays empty when the object has none.
    Handle<Mover> buddy;
    TemplateRef projectile;
    // Stays -1 until Start runs, then shows the value lives had at that moment.
    int startedWithLives = -1;
    int pressed = 0;

    void Press(int times) { pressed += times; }

protected:
    void Start() override { startedWithLives = lives; }
};

// SetUp calls this before each test on the process-wide registry, so the same types may be
// registered many times in one run.
void RegisterTestTypes() {
    auto& r = TypeRegistry::Global();
    r.Enum<Kind>("Kind", {{"Walker", Kind::Walker}, {"Runner", Kind::Runner}});
    r.Struct<Drop>("Drop").Field("item", &Drop::item).Field("count", &Drop::count);
    r.Component<Mover>("Mover")
        .Field("speed", &Mover::speed)
        .Field("lives", &Mover::lives)
        .Field("kind", &Mover::kind)
        .Field("tint", &Mover::tint)
        .Field("offset", &Mover::offset)
        .Field("drops", &Mover::drops)
        .Field("target", &Mover::target)
        .Field("buddy", &Mover::buddy)
        .Field("projectile", &Mover::projectile)
        .Operation("Press", &Mover::Press);
}

// References are paths from the object that holds the component: "Model/Head" goes down two levels
// and "." is the object itself. The last two digits of tint are its alpha, hex 80, which is 128 of
// 255. The file leaves lives out, so copies keep the default of 3.
const char* ZOMBIE = R"({
  "name": "Zombie", "tag": "Enemy", "position": [1, 0, 2],
  "components": [{"type": "Mover", "speed": 2.5, "kind": "Runner", "tint": "#ff000080",
                  "drops": [{"item": "exp", "count": 2}], "target": "Model/Head", "buddy": ".",
                  "projectile": "prefabs/Spit"}],
  "children": [{"name": "Model", "children": [{"name": "Head", "position": [0, 1.5, 0]}]}]
})";

// The process id in the folder name keeps test processes running side by side out of each other's
// files. TearDown deletes the folder while the engine member still exists, since members are
// destroyed after it.
class TemplateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        dir = std::filesystem::temp_directory_path() / ("wb_tpl_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "prefabs");
        std::filesystem::create_directories(dir / "scenes");
        engine.Module<Resources>().SetAssets(AssetFolder(dir));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

    std::filesystem::path dir;
    Engine engine{1};
};

TEST_F(TemplateFixture, CopiesCarryFieldsReferencesAndOverwrittenValues) {
    Write("prefabs/Zombie.json", ZOMBIE);
    auto& res = engine.Module<Resources>();
    const Template* t = res.LoadTemplate("prefabs/Zombie");
    ASSERT_NE(t, nullptr);

    // The position passed in replaces the file's [1, 0, 2], so a ends up at x = 5 while b stays at
    // x = 1. glm::quat takes w first, which makes this the identity rotation.
    GameObject* a = res.Instantiate(*t, glm::vec3(5, 0, 5), glm::quat(1, 0, 0, 0));
    GameObject* b = res.Instantiate(*t);
    ASSERT_TRUE(a && b);
    auto* ma = a->GetComponent<Mover>();
    auto* mb = b->GetComponent<Mover>();
    ma->lives = 9; // overwritten right after the copy, before it starts
    engine.Frame(0.02f);

    // Start waits for the first frame, so it sees the 9 written after Instantiate; b shows the
    // untouched default.
    EXPECT_EQ(ma->startedWithLives, 9);
    EXPECT_EQ(mb->startedWithLives, 3);
    EXPECT_FLOAT_EQ(mb->speed, 2.5f);
    EXPECT_EQ(mb->kind, Kind::Runner);
    EXPECT_NEAR(mb->tint.a, 128 / 255.0f, 1e-6f);
    ASSERT_EQ(mb->drops.size(), 1u);
    EXPECT_EQ(mb->drops[0].count, 2);
    EXPECT_EQ(mb->projectile.path, "prefabs/Spit");
    EXPECT_EQ(a->CompareTag("Enemy"), true);
    EXPECT_FLOAT_EQ(a->GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 1.0f);
    // Each copy's references point inside that copy.
    ASSERT_TRUE(ma->target);
    // Looked up from a itself, so a handle pointing into b or into the template would fail here.
    EXPECT_EQ(&ma->target->Owner(), &a->GetTransform().Find("Model/Head")->Owner());
    EXPECT_EQ(mb->buddy.Get(), mb);
    EXPECT_TRUE(TypeRegistry::Global().Call(*ma, "Press", OperationArg{2}));
    EXPECT_EQ(ma->pressed, 2);
    EXPECT_FALSE(TypeRegistry::Global().Call(*ma, "Missing"));
}

// Follows one copy while its parts die one by one: first the Mover, then the root, then the part
// that was moved away. The block has to outlast both the objects in it and the handles to them.
TEST_F(TemplateFixture, ACopyLiesInOneBlockFreedOnlyWhenNothingInItLives) {
    Write("prefabs/Zombie.json", ZOMBIE);
    auto& res = engine.Module<Resources>();
    const Template* t = res.LoadTemplate("prefabs/Zombie");
    ASSERT_NE(t, nullptr);
    // Counts are compared with this baseline, so blocks that already exist do not matter.
    const std::size_t blocks = Block::Count();
    // The second copy is made to the size the first one took.
    for (int copy = 0; copy < 2; ++copy) {
        GameObject* zombie = res.Instantiate(*t);
        ASSERT_NE(zombie, nullptr);
        Transform& model = *zombie->GetTransform().Find("Model");
        Transform& head = *model.Find("Head");
        Mover& mover = *zombie->GetComponent<Mover>();
        // Root, child object and component all have to report this same block, and the count rises
        // by just one for the whole copy.
        Block* block = Block::Holding(zombie);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Block::Holding(&head.Owner()), block);
        EXPECT_EQ(Block::Holding(&mover), block);
        EXPECT_EQ(Block::Count(), blocks + 1);
        Handle<GameObject> zombieHandle(zombie);
        Handle<Transform> headHandle(&head);
        Handle<Mover> moverHandle(&mover);

        // A part moved out of the copy outlives it and keeps working.
        GameObject& holder = engine.CreateObject("Holder");
        EXPECT_EQ(Block::Holding(&holder), nullptr);
        // With false, Model keeps its local position instead of its place in the world. Model and
        // Head both sit at local x = 0, so moving the holder to 3 puts Head at 3. Had the world
        // place been kept, the root's x of 1 would have made it 4.
        model.SetParent(&holder.GetTransform(), false);
        engine.Destroy(mover);
        engine.Frame(0.02f);
        EXPECT_FALSE(moverHandle);
        EXPECT_TRUE(zombieHandle);
        engine.Destroy(*zombie);
        engine.Frame(0.02f);
        EXPECT_FALSE(zombieHandle);
        ASSERT_TRUE(headHandle);
        holder.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(headHandle->Position().x, 3.0f);
        EXPECT_EQ(Block::Count(), blocks + 1);

        engine.Destroy(holder);
        engine.Frame(0.02f);
        EXPECT_FALSE(headHandle);
        EXPECT_EQ(Block::Count(), blocks + 1) << "handles still read the copy's life flags";
        // The objects are gone by now, and dropping the last three handles is what lets the block
        // go.
        zombieHandle.Reset();
        headHandle.Reset();
        moverHandle.Reset();
        EXPECT_EQ(Block::Count(), blocks);
    }
}

// One faulty file and the error it must cause. The name becomes part of the test's name, so it has
// to be unique and limited to characters googletest accepts there.
struct BrokenCase {
    const char* name;
    const char* text;
    const char* expected; // the whole message after the file name
};

// Uses WithParamInterface because TemplateFixture already derives from Test; TestWithParam would
// bring in that base a second time.
class TemplateErrors : public TemplateFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(TemplateErrors, NameTheFileTheJsonPathAndWhatWasExpected) {
    Write("prefabs/Broken.json", GetParam().text);
    test::LogRecorder log;
    const Template* t = engine.Module<Resources>().LoadTemplate("prefabs/Broken");
    (void)t;
    const std::string file = (dir / "prefabs/Broken.json").string();
    ASSERT_GE(log.Count(log::Level::Error), 1);
    // Compares the first logged line of any level, so even a warning written ahead of the error
    // would fail the test.
    EXPECT_EQ(log.Lines().front().text, file + ": " + GetParam().expected);
}

// The paths in the messages count list entries from 0: drops/0/count is the count of the first
// drop. Each message starts at the offending value, not at the component around it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BrokenCase{"WrongType", R"({"name":"z","components":[{"type":"Mover","speed":"fast"}]})",
                   "/components/0/speed: expected a number, got \"fast\""},
        BrokenCase{"UnknownType", R"({"name":"z","components":[{"type":"Nope"}]})",
                   "/components/0/type: unknown component type \"Nope\""},
        BrokenCase{"UnknownField", R"({"name":"z","components":[{"type":"Mover","sped":1}]})",
                   "/components/0/sped: unknown field of Mover"},
        BrokenCase{"BadEnum", R"({"name":"z","components":[{"type":"Mover","kind":"Flyer"}]})",
                   "/components/0/kind: expected one of Walker, Runner, got \"Flyer\""},
        BrokenCase{"NestedList", R"({"name":"z","components":[{"type":"Mover","drops":[{"count":"x"}]}]})",
                   "/components/0/drops/0/count: expected an integer, got \"x\""},
        BrokenCase{"MissingRef", R"({"name":"z","components":[{"type":"Mover","target":"Nowhere"}]})",
                   "/components/0/target: no object at \"Nowhere\" in this file"},
        BrokenCase{"BadPosition", R"({"name":"z","position":[1,2]})",
                   "/position: expected [x, y, z], got [1,2]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateFixture, BadFilesAreRefusedWithoutCrashing) {
    test::LogRecorder log;
    auto& res = engine.Module<Resources>();
    EXPECT_EQ(res.LoadTemplate("prefabs/Missing"), nullptr);
    EXPECT_EQ(res.LoadTemplate("../etc/passwd"), nullptr);
    EXPECT_EQ(res.LoadTemplate("/etc/passwd"), nullptr);
    // The brackets balance, so the text is well-formed JSON and depth is the one thing wrong with
    // it: 200 levels against a limit of 64.
    Write("prefabs/Deep.json", std::string(200, '[') + std::string(200, ']'));
    EXPECT_EQ(res.LoadTemplate("prefabs/Deep"), nullptr);
    Write("prefabs/Garbage.json", "{\"name\": ");
    EXPECT_EQ(res.LoadTemplate("prefabs/Garbage"), nullptr);
    // Five loads fail with one error each. Index 3 below is therefore the fourth, the deeply
    // nested file, and adding a load before it would shift that index.
    EXPECT_EQ(log.Count(log::Level::Error), 5);
    EXPECT_NE(log.Lines()[3].text.find("nesting deeper than 64 levels"), std::string::npos);
}

TEST_F(TemplateFixture, ObjectsMadeFromTemplatesKeepTheirReferencesAndTakeTheFilesOwn) {
    Write("prefabs/Zombie.json", ZOMBIE);
    // Boss adds a second Mover and a Crown child to what the template brings, and overrides name,
    // position and active state. Its paths start at the scene's root objects, unlike those in the
    // prefab.
    Write("scenes/horde.json", R"({"objects":[
      {"name": "Boss", "template": "prefabs/Zombie", "position": [7, 0, 0], "active": false,
       "components": [{"type": "Mover", "target": "Boss/Model/Head", "buddy": "Leader"}],
       "children": [{"name": "Crown"}]},
      {"template": "prefabs/Zombie"},
      {"name": "Leader", "components": [{"type": "Mover", "target": "Boss/Crown"}]}]})");
    test::LogRecorder log;
    ASSERT_TRUE(engine.Module<Resources>().LoadSceneNow("horde"));
    EXPECT_EQ(log.Count(log::Level::Error), 0);

    GameObject* boss = nullptr;
    // Boss is inactive, so it is picked from the root list, which holds inactive objects too.
    for (GameObject* root : engine.Roots())
        if (root->Name() == "Boss")
            boss = root;
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->ActiveSelf());
    EXPECT_TRUE(boss->CompareTag("Enemy"));
    EXPECT_FLOAT_EQ(boss->GetTransform().Position().x, 7.0f);
    Transform* head = boss->GetTransform().Find("Model/Head");
    ASSERT_NE(head, nullptr);
    // The template's Mover comes first and the scene's is appended after it; the two casts below
    // rely on that order.
    ASSERT_EQ(boss->Components().size(), 2u);
    const auto* own = dynamic_cast<Mover*>(boss->Components()[0].get());
    const auto* added = dynamic_cast<Mover*>(boss->Components()[1].get());
    ASSERT_TRUE(own && added);
    EXPECT_EQ(own->target.Get(), head) << "the template's references stay inside the copy";
    EXPECT_EQ(own->buddy.Get(), own);
    EXPECT_EQ(added->target.Get(), head) << "the scene reaches into the copy by path";
    // Leader stands later in the file than Boss, so this reference can be filled in only once both
    // objects exist.
    EXPECT_EQ(added->buddy.Get(), engine.Find("Leader")->GetComponent<Mover>());
    EXPECT_EQ(engine.Find("Leader")->GetComponent<Mover>()->target.Get(), boss->GetTransform().Find("Crown"));
    EXPECT_NE(engine.Find("Zombie"), nullptr) << "without a name of its own the copy keeps the template's";
}

TEST_F(TemplateFixture, ATemplateMadeFromItselfOrAMissingOneIsAnErrorNotALoop) {
    Write("prefabs/Ouroboros.json", R"({"name": "O", "children": [{"template": "prefabs/Tail"}]})");
    Write("prefabs/Tail.json", R"({"name": "T", "children": [{"template": "prefabs/Ouroboros"}]})");
    Write("scenes/gap.json", R"({"objects": [{"name": "G", "template": "prefabs/Nothing"}]})");
    test::LogRecorder log;
    auto& res = engine.Module<Resources>();
    // Loading goes from Ouroboros to Tail and back to Ouroboros, where the loop is cut. The error
    // names Tail.json, the file that closes the loop, and the outer template is still returned.
    EXPECT_NE(res.LoadTemplate("prefabs/Ouroboros"), nullptr);
    EXPECT_EQ(
        log.Count(log::Level::Error, (dir / "prefabs/Tail.json").string() +
                                         ": /children/0/template: the template \"prefabs/Ouroboros\" is "
                                         "made from itself"),
        1);
    // A missing template costs the object its copied content but not its existence: the scene
    // loads and G is there.
    EXPECT_TRUE(res.LoadSceneNow("gap"));
    EXPECT_EQ(
        log.Count(log::Level::Error, (dir / "scenes/gap.json").string() +
                                         ": /objects/0/template: the template \"prefabs/Nothing\" cannot "
                                         "be loaded"),
        1);
    EXPECT_NE(engine.Find("G"), nullptr);
}

TEST_F(TemplateFixture, LoadingASceneReplacesEverythingButSurvivors) {
    Write("scenes/one.json",
          R"({"objects":[{"name":"A"},{"name":"B","components":[{"type":"Mover","buddy":"A"}]}]})");
    Write("scenes/two.json", R"({"objects":[{"name":"C"}]})");
    auto& res = engine.Module<Resources>();
    ASSERT_TRUE(res.LoadSceneNow("one"));
    GameObject* b = engine.Find("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetComponent<Mover>()->buddy.Get(), nullptr) << "A has no Mover, so the reference is empty";
    GameObject& keeper = engine.CreateObject("Keeper");
    engine.SurviveSceneLoad(keeper);

    res.LoadScene("two"); // takes effect at the end of the frame
    // A is still found right after the request, which shows that LoadScene, unlike LoadSceneNow,
    // leaves the current scene alone until the frame ends.
    EXPECT_NE(engine.Find("A"), nullptr);
    engine.Frame(0.02f);
    EXPECT_EQ(engine.Find("A"), nullptr);
    EXPECT_NE(engine.Find("C"), nullptr);
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_EQ(res.ActiveScene(), "two");
}

} // namespace
} // namespace wb
