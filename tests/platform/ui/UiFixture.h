/*
 * Gives the UI tests an engine with a canvas, short ways to add elements to it, and conversion
 * from canvas points to window pixels. Element and Picture hang new objects under the canvas or a
 * given parent, and Click sends a press and release through the UiModule. gtest makes a new
 * fixture for each test, so no object or focus carries over. ExpectRect reads corners that Layout
 * has worked out, so run that first.
 */
#pragma once
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRegistration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace wb::test {

/// Where a rectangle should land: anchors, pivot, anchored position and size delta.
struct RectSpec {
    // The defaults describe a 100 x 100 square in the middle of the parent, which on the bare
    // canvas covers (150, 50) to (250, 150).
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

/// An engine with one canvas whose units are screen pixels (reference = window), so expected
/// rectangles read directly as pixels from the bottom-left.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        RegisterUiTypes();
        SetWindow(400, 200);
        canvasObject = &engine.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        scaler = &canvasObject->AddComponent<CanvasScaler>();
        // Must equal the window size set above; otherwise the canvas is scaled and the pixel
        // figures in the tests no longer hold.
        scaler->referenceResolution = {400.0f, 200.0f};
        canvasObject->AddComponent<RectTransform>();
    }

    void SetWindow(int w, int h) { Ui().SetScreenSize(w, h); }
    UiModule& Ui() { return engine.Module<UiModule>(); }

    GameObject& Element(const std::string& name, GameObject* parent = nullptr, const RectSpec& spec = {}) {
        // Without a parent the element goes under the canvas, since it would not be laid out or
        // drawn outside one.
        GameObject& o = engine.CreateObject(name, &(parent ? parent : canvasObject)->GetTransform());
        auto& r = o.AddComponent<RectTransform>();
        r.SetAnchors(spec.anchorMin, spec.anchorMax);
        r.SetPivot(spec.pivot);
        r.SetAnchoredPosition(spec.position);
        r.SetSizeDelta(spec.size);
        return o;
    }
    Image& Picture(const std::string& name, GameObject* parent = nullptr, const RectSpec& spec = {}) {
        return Element(name, parent, spec).AddComponent<Image>();
    }

    /// The window pixel (origin top-left, y down) whose centre is the screen point (origin bottom-left, y
    /// up).
    glm::vec2 Window(glm::vec2 screen) {
        // The half pixel makes up for a pixel's centre lying 0.5 past its index, and y is turned
        // over: (175, 100) becomes (174.5, 99.5) in a window 200 high.
        return {screen.x - 0.5f, static_cast<float>(Ui().ScreenHeight()) - screen.y - 0.5f};
    }
    // Press and release share one point with no move between them, so no drag can begin.
    void Click(glm::vec2 screen) {
        Ui().PointerDown(Window(screen));
        Ui().PointerUp(Window(screen));
    }

    // Prefers the font under WB_ASSETS and falls back to the system path, which is returned
    // without a look at whether the file exists.
    static std::string FontPath() {
        if (const char* assets = std::getenv("WB_ASSETS")) {
            const std::string built = std::string(assets) + "/fonts/DejaVuSans.ttf";
            if (std::filesystem::exists(built))
                return built;
        }
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }

    Engine engine{1};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

// Compares the lower-left and upper-right corners only, so it suits rectangles that are not
// turned. It is inline because several test sources include this header.
inline void ExpectRect(const RectTransform& r, glm::vec2 min, glm::vec2 max, float tolerance = 1e-3f) {
    const auto c = r.ScreenCorners();
    EXPECT_NEAR(c[0].x, min.x, tolerance);
    EXPECT_NEAR(c[0].y, min.y, tolerance);
    EXPECT_NEAR(c[2].x, max.x, tolerance);
    EXPECT_NEAR(c[2].y, max.y, tolerance);
}

} // namespace wb::test
