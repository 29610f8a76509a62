/*
 * Loads one scene file that must hold every component of the toolkit's controls, effects and
 * timers, and runs it for two seconds. Types are registered first, since both the validation and
 * the loader turn names in the file into components. The file is then validated, loaded, searched
 * for the expected type names and stepped frame by frame. A log recorder spans loading and
 * running, so a warning or error from either fails the test.
 */
#include "platform/app/FrameServices.h"
#include "platform/render/RenderRegistration.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"
#include "platform/serialize/TypeRegistry.h"
#include "platform/ui/UiRegistration.h"
#include "support/LogRecorder.h"
#include "toolkit/controls/ControlsTypesRegistration.h"
#include "toolkit/effects/EffectsTypesRegistration.h"
#include "toolkit/timers/TimersTypesRegistration.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

/// Every component of the three toolkit families: the scene file must place each once at least.
const std::set<std::string> TOOLKIT_TYPES{"CountdownTimer",
                                          "CountDownTimer",
                                          "TouchJoystick",
                                          "TapTouchJoystick",
                                          "KeyboardJoystick",
                                          "SlidersJoystick",
                                          "SimpleTouchJoystick",
                                          "UniversalJoystick",
                                          "JoystickButtonCommand",
                                          "JoystickSliderCommand",
                                          "SwipeController",
                                          "InputSwipeController",
                                          "SwipeSender",
                                          "ShortLongTapsSender",
                                          "EventsParentPropagator",
                                          "PulsationEffect",
                                          "ScaleAnimator",
                                          "ShowHideCanvasGroup",
                                          "VibrationEffect",
                                          "ButtonPressScaleAnimation",
                                          "ObjectMover",
                                          "ObjectFlyOnPlaceAnimator",
                                          "StartMover",
                                          "StartRotator",
                                          "GroundRowMover",
                                          "DestroyTimer",
                                          "DestroyObject",
                                          "DontDestroyObject"};

// Walks the object and its children depth first and adds the registered name of each component to
// the set. Components without a registry entry are passed over, and a type placed several times
// counts once. The set is only added to, so one set can gather the results of several roots.
void Collect(const wb::GameObject& object, std::set<std::string>& found) {
    for (const auto& c : object.Components())
        if (const wb::TypeInfo* type = wb::TypeRegistry::Global().OfComponent(*c))
            found.insert(type->name);
    for (const wb::Transform* child : object.GetTransform().Children())
        Collect(child->Owner(), found);
}

TEST(ToolkitScene, PlacesEveryComponentAndLoadsAndRunsClean) {
    // Render and UI types are needed besides the three toolkit families, because the scene's
    // objects may carry components of those kinds too.
    wb::RegisterRenderTypes();
    wb::RegisterUiTypes();
    RegisterControlsTypes();
    RegisterEffectsTypes();
    RegisterTimersTypes();
    wb::Engine engine{1};
    engine.Module<wb::Routines>();
    engine.Module<wb::TweenModule>();
    auto& resources = engine.Module<wb::Resources>();
    resources.SetAssets(wb::AssetFolder(WB_TOOLKIT_SCENES));
    // Each validation problem becomes a failure of its own with file and JSON path, and the test
    // goes on, so one run lists them all.
    for (const wb::LoadError& e : resources.Validate("scenes/toolkit", true))
        ADD_FAILURE() << e.file << ": " << e.jsonPath << ": " << e.message;

    // Starts after the validation, so the final count covers only loading and running.
    wb::test::LogRecorder log;
    // An assertion, because without a loaded scene the search below would report each type as
    // missing and hide the real cause.
    ASSERT_TRUE(resources.LoadSceneNow("toolkit"));
    std::set<std::string> found;
    // Gathered before the first frame, so an object that leaves the scene while running still
    // counts as placed.
    for (const wb::GameObject* root : engine.Roots())
        Collect(*root, found);
    // Names are compared exactly: CountdownTimer and CountDownTimer are two entries that differ in
    // one letter's case, and each must be found.
    for (const std::string& type : TOOLKIT_TYPES)
        EXPECT_TRUE(found.contains(type)) << type << " is not placed";
    // 120 frames of 1/60 s give the components two seconds to start and update.
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(log.Count(wb::log::Level::Warning) + log.Count(wb::log::Level::Error), 0);
}

} // namespace
