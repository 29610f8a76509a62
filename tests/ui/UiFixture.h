#pragma once
#include "FakeServices.h"
#include "TestWav.h"
#include "flow/ContextRoot.h"
#include "platform/app/FrameServices.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "services/analytics/AnalyticsBackends.h"
#include "toolkit/effects/EffectsTypesRegistration.h"
#include "toolkit/scene/SceneTypesRegistration.h"
#include "ui/UISystem.h"
#include "ui/UiGameTypesRegistration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

/// Binds the popup service and the test doubles of the "Startup" object (a test adds the doubles it needs).
class TestContextRoot : public ContextRoot {
public:
    void SetupContainers() override {
        GetContainer().Bind<IUISystem, UISystem>("Startup");
        GetContainer().Bind<IPlayerData, FakePlayerData>("Startup");
        GetContainer().Bind<IGameData, FakeGameData>("Startup");
    }
};

/// A canvas with five layers, a "Startup" object with the composition root and the popup service,
/// popup templates in a temporary assets folder, and analytics into memory.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.01f;

    UiFixture() {
        wb::RegisterUiTypes();
        RegisterUiGameTypes();
        RegisterEffectsTypes(); // the templates' fades, presses and pulses
        RegisterSceneTypes();   // popups close with the back key
        UISystem::ResetForTests();
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(dir.Path()));
        engine.Module<wb::Routines>();
        engine.Module<wb::ReactiveModule>();
        engine.Module<wb::TweenModule>();
        GameAnalytics().SetSink(gameEvents);
        PlatformAnalytics().SetSink(platformEvents);

        wb::GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<wb::Canvas>();
        canvas.AddComponent<wb::RectTransform>();
        startup = &engine.CreateObject("Startup");
        startup->AddComponent<TestContextRoot>();
        for (int i = 0; i < 5; ++i) {
            wb::GameObject& layer =
                engine.CreateObject("Layer" + std::to_string(i + 1), &canvas.GetTransform());
            layer.AddComponent<wb::RectTransform>();
            layers.push_back(&layer.GetTransform());
        }
    }
    ~UiFixture() override {
        GameAnalytics().SetSink(nullptr);
        PlatformAnalytics().SetSink(std::make_shared<MemoryAnalyticsSink>());
    }

    /// The popup service with the five layers, started.
    UISystem& Service(int defaultLayerIndex = -1) {
        ui = &startup->AddComponent<UISystem>();
        for (wb::Transform* layer : layers)
            ui->trLayers.emplace_back(layer);
        ui->defaultLayerIndex = defaultLayerIndex;
        Frames(1);
        return *ui;
    }
    /// Writes Resources/<id>.json.
    void WriteTemplate(const std::string& id, const std::string& json) {
        const auto file = dir.Path() / "Resources" / (id + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    /// A popup template of `type` on `layer` whose rectangle is `width` x `height`.
    void WritePopup(const std::string& id, const std::string& type = "BasePopup",
                    const std::string& layer = "Layer2", float width = 400, float height = 300) {
        WriteTemplate(id, R"({"name": "Popup", "components": [
            {"type": "RectTransform", "sizeDelta": [)" +
                              std::to_string(width) + ", " + std::to_string(height) + R"(]},
            {"type": ")" + type +
                              R"(", "layer": ")" + layer + R"("}]})");
    }
    /// Reads the templates shipped with the game.
    void UseShippedAssets() { engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS)); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    wb::test::TempFolder dir;
    wb::Engine engine{3};
    wb::GameObject* startup = nullptr;
    std::vector<wb::Transform*> layers;
    UISystem* ui = nullptr;
    std::shared_ptr<MemoryAnalyticsSink> gameEvents = std::make_shared<MemoryAnalyticsSink>();
    std::shared_ptr<MemoryAnalyticsSink> platformEvents = std::make_shared<MemoryAnalyticsSink>();
};
