#include "TestWav.h"
#include "input/InputEvents.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "toolkit/scene/ButtonBackAutohandler.h"
#include "toolkit/scene/ButtonBackStack.h"
#include "toolkit/scene/GameObjectPool.h"
#include "toolkit/scene/SceneTypesRegistration.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb::test {
namespace {

/// A pool of "prefabs/Shell" copies (the template is turned and scaled) under a root object.
class PoolFixture : public ::testing::Test {
protected:
    PoolFixture() {
        RegisterSceneTypes();
        std::filesystem::create_directories(dir.Path() / "prefabs");
        std::ofstream(dir.Path() / "prefabs" / "Shell.json")
            << R"({"name": "Shell", "position": [4, 5, 6], "rotation": [0, 90, 0], "scale": [2, 2, 2]})";
        engine.Module<Resources>().SetAssets(AssetFolder(dir.Path()));
        root = &engine.CreateObject("Shells").GetTransform();
        pool = &engine.CreateObject("Pool").AddComponent<GameObjectPool>();
        pool->_root = root;
        pool->_prefab.path = "prefabs/Shell";
        pool->_cacheCount = 3;
    }

    int Active() const {
        int n = 0;
        for (const auto& item : pool->Items())
            n += item && item->ActiveSelf();
        return n;
    }

    TempFolder dir;
    Engine engine{1};
    Transform* root = nullptr;
    GameObjectPool* pool = nullptr;
};

TEST_F(PoolFixture, CopiesAreMadeAtStartHandedOutInOrderAndTakenBackTogether) {
    engine.Frame(0.01f);
    ASSERT_EQ(pool->Items().size(), 3u);
    EXPECT_EQ(Active(), 0);
    std::vector<GameObject*> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(pool->Get());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got[static_cast<std::size_t>(i)], pool->Items()[static_cast<std::size_t>(i)].Get()) << i;
    ASSERT_EQ(pool->Items().size(), 4u);
    EXPECT_EQ(Active(), 4);
    // Under the root at its origin, without the template's turn and scale.
    EXPECT_EQ(got[3]->GetTransform().Parent(), root);
    EXPECT_EQ(got[3]->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(got[3]->GetTransform().LocalScale(), glm::vec3(1.0f));

    Transform& elsewhere = engine.CreateObject("Elsewhere").GetTransform();
    got[0]->GetTransform().SetParent(&elsewhere);
    pool->ReleaseAll();
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(got[0]->GetTransform().Parent(), root);
    // Reused, not remade.
    EXPECT_EQ(pool->Get(&elsewhere), got[0]);
    EXPECT_EQ(got[0]->GetTransform().Parent(), &elsewhere);
}

TEST_F(PoolFixture, ACopyDestroyedFromOutsideIsReplacedWhenItsPlaceComesUp) {
    pool->_prefabScale = true;
    GameObject* first = pool->Get(); // the first Get makes the cache itself
    ASSERT_EQ(pool->Items().size(), 3u);
    EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(2.0f));
    engine.Destroy(*first);
    // The next two Gets take the other copies; the third reaches the destroyed one's place.
    pool->Get();
    pool->Get();
    GameObject* replacement = pool->Get();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, first);
    EXPECT_EQ(pool->Items()[0].Get(), replacement);
    EXPECT_EQ(pool->Items().size(), 3u);
}

/// Back presses through the input module; each handler hides its own object when it acts.
class BackKeyFixture : public ::testing::Test {
protected:
    BackKeyFixture() {
        RegisterSceneTypes();
        engine.Module<Input>();
    }

    ButtonBackAutohandler& Screen(const std::string& name) {
        GameObject& o = engine.CreateObject(name, nullptr, false);
        auto& h = o.AddComponent<ButtonBackAutohandler>();
        h.activate = ButtonBackActivateAction::Enable;
        h.deactivate = ButtonBackDeactivateAction::Disable;
        h.pressedAction = ButtonBackPressedAction::Disable;
        h.actionParameterObj = &o;
        o.SetActive(true);
        engine.Frame(0.01f);
        return h;
    }
    void Back() {
        engine.Module<Input>().HandleEvent(Key(SDL_SCANCODE_ESCAPE, true));
        engine.Frame(0.01f);
        engine.Module<Input>().HandleEvent(Key(SDL_SCANCODE_ESCAPE, false));
        engine.Frame(0.01f);
    }
    ButtonBackStack& Stack() { return engine.Module<ButtonBackStack>(); }

    Engine engine{1};
};

TEST_F(BackKeyFixture, TheBackKeyActsOnTheNewestHandlerOnlyThenOnTheOneBelow) {
    ButtonBackAutohandler& menu = Screen("Menu");
    ButtonBackAutohandler& popup = Screen("Popup");
    EXPECT_EQ(Stack().Top(), &popup);

    Back();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_TRUE(menu.Owner().ActiveSelf());
    EXPECT_EQ(Stack().Top(), &menu);

    Back();
    EXPECT_FALSE(menu.Owner().ActiveSelf());
    EXPECT_EQ(Stack().Top(), nullptr);

    // Shown again, a handler goes back on top.
    popup.Owner().SetActive(true);
    menu.Owner().SetActive(true);
    EXPECT_EQ(Stack().Top(), &menu);
}

TEST_F(BackKeyFixture, AHandlerGoneFromBelowTheTopNeverBlocksTheStack) {
    ButtonBackAutohandler& menu = Screen("Menu");
    ButtonBackAutohandler& options = Screen("Options");
    ButtonBackAutohandler& popup = Screen("Popup");
    // Options closes by other means while the popup is on top, then the popup is destroyed.
    options.Owner().SetActive(false);
    engine.Destroy(popup.Owner());
    engine.Frame(0.01f);
    EXPECT_EQ(Stack().Top(), &menu);
    Back();
    EXPECT_FALSE(menu.Owner().ActiveSelf());
    EXPECT_FALSE(Stack().BackLeftOver());
    // With nothing on the stack the press is left for the game.
    engine.Module<Input>().HandleEvent(Key(SDL_SCANCODE_ESCAPE, true));
    engine.Frame(0.01f);
    EXPECT_TRUE(Stack().BackLeftOver());
}

} // namespace
} // namespace wb::test
