/*
 * Opens the settings window from its prefab, presses its buttons and checks that the damage
 * numbers switch is remembered. Each window has its own engine and its own preferences object, so
 * two windows made one after the other on the same folder stand for two runs of the game. The
 * types must be registered before the first window is made, because the prefab is instantiated in
 * the constructor.
 */
#include "app/Game.h"
#include "flow/states/SettingsController.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace wb::app {
namespace {

/// The shipped settings window in an engine of its own, with the player's preferences in `folder`.
struct SettingsWindow {
    // A constructor cannot use gtest's fatal checks, so a failed load is passed on as a null
    // window and a null controller, and a test can stop on the controller.
    explicit SettingsWindow(const std::filesystem::path& folder) : prefs(folder) {
        engine.Module<PreferencesModule>().Use(&prefs);
        auto& resources = engine.Module<Resources>();
        resources.SetAssets(AssetFolder(std::getenv("WB_ASSETS")));
        const Template* source = resources.LoadTemplate("prefabs/ui/Settings");
        EXPECT_NE(source, nullptr);
        window = source ? resources.Instantiate(*source) : nullptr;
        controller = window ? window->GetComponent<SettingsController>() : nullptr;
        EXPECT_NE(controller, nullptr);
        if (controller)
            controller->Open();
        engine.Frame(1.0f / 60.0f);
    }
    // A button counts as shown only if its parents are active too; one that is not in the panel
    // counts as hidden.
    [[nodiscard]] bool Shows(const char* button) const {
        const Transform* t = window->GetTransform().Find(std::string("Panel/") + button);
        return t && t->Owner().ActiveInHierarchy();
    }
    // Unlike Shows, this needs the button to exist and to carry a Button component.
    void Press(const char* button) {
        window->GetTransform().Find(std::string("Panel/") + button)->Owner().GetComponent<Button>()->Click();
    }

    // Declared before the engine, which holds a pointer to them, so that they outlive it.
    Preferences prefs;
    Engine engine{1};
    GameObject* window = nullptr;
    SettingsController* controller = nullptr;
};

TEST(SettingsScreen, DamageNumbersAreOffAtFirstAndTheirSwitchIsKeptForTheNextRun) {
    if (!std::getenv("WB_ASSETS"))
        GTEST_SKIP() << "no built assets";
    RegisterAllTypes();
    test::TempFolder folder;
    {
        // The inner scope destroys this window, its engine and its preferences before the next one
        // opens, so the switch can only reach the second run through the folder.
        SettingsWindow first(folder.Path());
        ASSERT_NE(first.controller, nullptr);
        EXPECT_FALSE(SettingsController::DamageNumbersOn(first.engine));
        EXPECT_TRUE(first.Shows("DamageNumbersOff"));
        EXPECT_FALSE(first.Shows("DamageNumbersOn"));
        // ON and OFF are two separate buttons, and pressing the one that shows swaps them.
        first.Press("DamageNumbersOff"); // the grey OFF button switches them on
        EXPECT_TRUE(first.Shows("DamageNumbersOn"));
        EXPECT_TRUE(first.Shows("ScreenShakeOn")) << "the shake switch is left as it was";
    }
    SettingsWindow next(folder.Path());
    EXPECT_TRUE(SettingsController::DamageNumbersOn(next.engine));
    EXPECT_TRUE(next.Shows("DamageNumbersOn"));
    // The way back is checked in the second run, where the ON state was loaded rather than
    // pressed.
    next.Press("DamageNumbersOn");
    EXPECT_FALSE(SettingsController::DamageNumbersOn(next.engine));
    EXPECT_TRUE(next.Shows("DamageNumbersOff"));
}

} // namespace
} // namespace wb::app
