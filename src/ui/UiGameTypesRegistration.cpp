/*
 * Tells the global type registry under which names scene and template files know the UI
 * components, which members they fill and which services are injected. RegisterUiGameTypes is the
 * entry point; it runs the popup helper first, which ends by running the level-up helper. Field,
 * Inject and Operation each pair a string with a member, so a C++ member can be renamed freely
 * only as long as its string stays the same.
 */
#include "ui/UiGameTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "ui/AnimatedPopup.h"
#include "ui/BossArrow.h"
#include "ui/BossFightPopup.h"
#include "ui/HudArea.h"
#include "ui/LevelUpPopup.h"
#include "ui/TopPanelController.h"
#include "ui/TutorialControlPopup.h"
#include "ui/UISystem.h"
#include "ui/WaveTitlePopup.h"

namespace {

// Runs at the end of RegisterPopups, when BasePopup, which LevelUpPopup names as its base, is
// already registered.
void RegisterLevelUp(wb::TypeRegistry& registry) {
    registry.Component<StarIcon>("StarIcon").Field("startInside", &StarIcon::startInside);
    // blinkFlag and nextStar are not registered because they are run-time state: Setup sets
    // nextStar and BlinkNow flips blinkFlag. BLINK_OPERATION is the same constant that Setup hands
    // to Routines::Invoke, which keeps the scheduled name and the registered one equal.
    registry.Component<UpgradeItem>("UpgradeItem")
        .Field("stars", &UpgradeItem::stars)
        .Field("newGunIcon", &UpgradeItem::newGunIcon)
        .Field("gunTitle", &UpgradeItem::gunTitle)
        .Field("levelHint", &UpgradeItem::levelHint)
        .Operation(UpgradeItem::BLINK_OPERATION, &UpgradeItem::BlinkNow);
    registry.Component<LevelUpPopup>("LevelUpPopup")
        .Base<BasePopup>()
        .Inject("gameData", &LevelUpPopup::gameData)
        .Inject("startup", &LevelUpPopup::startup)
        .Inject("playerData", &LevelUpPopup::playerData)
        .Inject("playerLogic", &LevelUpPopup::playerLogic)
        .Inject("soundBase", &LevelUpPopup::soundBase)
        .Field("upgradeRoots", &LevelUpPopup::upgradeRoots)
        .Field("upgradeHints", &LevelUpPopup::upgradeHints)
        .Field("playerUpgradeItems", &LevelUpPopup::playerUpgradeItems)
        .Field("smallArmsItems", &LevelUpPopup::smallArmsItems)
        .Operation(LevelUpPopup::SELECT_OPERATION, &LevelUpPopup::OnPressedSelectUpgrade);
}

void RegisterPopups(wb::TypeRegistry& registry) {
    // Files write a layer by name, while UISystem::GetLayerTransform uses its numeric value as an
    // index into trLayers; Unknown is the exception and leads to staticPopupsRoot.
    registry.Enum<UISystemLayer>("UISystemLayer", {{"Unknown", UISystemLayer::Unknown},
                                                   {"Layer1", UISystemLayer::Layer1},
                                                   {"Layer2", UISystemLayer::Layer2},
                                                   {"Layer3", UISystemLayer::Layer3},
                                                   {"Layer4", UISystemLayer::Layer4},
                                                   {"Layer5", UISystemLayer::Layer5}});
    // The popup types below name this one through Base instead of repeating its layer field and
    // close operation.
    registry.Component<BasePopup>("BasePopup")
        .Field("layer", &BasePopup::layer)
        .Operation(BasePopup::CLOSE_OPERATION, &BasePopup::OnPressedClosePopup);
    registry.Component<AnimatedPopup>("AnimatedPopup")
        .Base<BasePopup>()
        .Field("_body", &AnimatedPopup::_body)
        .Field("_bodyGroup", &AnimatedPopup::_bodyGroup)
        .Field("_backgroundGroup", &AnimatedPopup::_backgroundGroup)
        .Field("_popupGroup", &AnimatedPopup::_popupGroup)
        .Field("_bottomBodyY", &AnimatedPopup::_bottomBodyY)
        .Field("_animationDuration", &AnimatedPopup::_animationDuration);
    registry.Component<WaveTitlePopup>("WaveTitlePopup")
        .Base<BasePopup>()
        .Inject("startup", &WaveTitlePopup::startup)
        .Field("waveTitle", &WaveTitlePopup::waveTitle);
    registry.Component<BossFightPopup>("BossFightPopup")
        .Base<BasePopup>()
        .Inject("startup", &BossFightPopup::startup)
        .Field("waveTitle", &BossFightPopup::waveTitle);
    // Registers no fields of its own, since its closing depends on the input module alone.
    registry.Component<TutorialControlPopup>("TutorialControlPopup").Base<BasePopup>();
    RegisterLevelUp(registry);
}

} // namespace

void RegisterUiGameTypes() {
    auto& registry = wb::TypeRegistry::Global();
    RegisterPopups(registry);
    registry.Component<UISystem>("UISystem")
        .Field("trLayers", &UISystem::trLayers)
        .Field("defaultLayerIndex", &UISystem::defaultLayerIndex)
        .Field("staticPopupsRoot", &UISystem::staticPopupsRoot)
        .Check("defaultLayerIndex", "expected -1 or the index of one of trLayers", [](const UISystem& s) {
            // Accepts -1 for no default layer, or a real index: with three layers, 0 to 2 pass and
            // 3 fails. An index outside the table would make UISystem::Start replace
            // staticPopupsRoot with null. The cast keeps the comparison signed; against the
            // unsigned size, -1 would convert to a huge value and be refused.
            return s.defaultLayerIndex >= -1 && s.defaultLayerIndex < static_cast<int>(s.trLayers.size());
        });
    registry.Component<TopPanelController>("TopPanelController")
        .Inject("gameData", &TopPanelController::gameData)
        .Inject("playerData", &TopPanelController::playerData)
        .Inject("uiSystem", &TopPanelController::uiSystem)
        .Inject("startup", &TopPanelController::startup)
        .Field("expValue", &TopPanelController::expValue)
        .Field("expSlider", &TopPanelController::expSlider)
        .Field("lifeValue", &TopPanelController::lifeValue)
        .Field("lifeSlider", &TopPanelController::lifeSlider)
        .Field("levelValue", &TopPanelController::levelValue)
        .Field("waveValue", &TopPanelController::waveValue)
        .Field("killedEnemiesValue", &TopPanelController::killedEnemiesValue);
    // No member is registered, so files can name this component but set nothing on it.
    registry.Component<HudArea>("HudArea");
    registry.Component<BossArrow>("BossArrow")
        .Field("arrow", &BossArrow::arrow)
        .Field("margin", &BossArrow::margin);
    registry.Component<BossArrowTarget>("BossArrowTarget").Field("height", &BossArrowTarget::height);
}
