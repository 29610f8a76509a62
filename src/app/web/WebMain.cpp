// The browser's program: the same game as the desktop's windowed run, stepped by the page's frame
// callback, with the player's files in the page's lasting storage and the screen's safe area and
// visibility taken from the page.
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/WindowedRunner.h"
#include "app/web/PageReport.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/StorageNotice.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/scene/Engine.h"
#include "sound/SoundMixLayout.h"
#include "toolkit/scene/SafeArea.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string_view>

namespace {

using namespace wb;

// The page mounts the lasting storage here before the program starts (storage.js).
constexpr const char* PERSISTENT = "/persist";
constexpr const char* ASSETS = "/assets";
// Designer data sets packed beside the assets: /overlays/NAME holds only the files NAME changes.
constexpr const char* OVERLAYS = "/overlays";
constexpr const char* DATASETS = "/datasets/";

// The bodies are JavaScript.
// clang-format off
EM_JS(void, wb_page_flush_storage, (), { Module.wbFlushStorage(); });
EM_JS(double, wb_page_now_ms, (), { return performance.now(); });
// The safe-area insets in canvas pixels (left, top, right, bottom), measured by the page.
EM_JS(double, wb_page_inset, (int side), { return Module.wbInset(side); });
EM_JS(void, wb_page_ready, (), { Module.wbReady(); });
// clang-format on

struct WebGame {
    app::Options options;
    std::unique_ptr<app::RunPreferences> prefs;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<app::WindowedLoop> loop;
    app::web::PageReport report;
    double lastFrameMs = 0.0;
    double firstFrameMs = -1.0;
    bool away = false;
    std::string reportText;
};

WebGame* game = nullptr;

/// The assets folder of --data-dir: /datasets/NAME is made on first use from the packed assets with
/// the overlay NAME laid over them (the horde battle that measures the page's pace is one).
std::filesystem::path AssetsFor(const std::string& dataDir) {
    namespace fs = std::filesystem;
    if (dataDir.empty())
        return ASSETS;
    if (!dataDir.starts_with(DATASETS))
        return dataDir;
    const fs::path overlay = fs::path(OVERLAYS) / dataDir.substr(std::string_view(DATASETS).size());
    std::error_code ec;
    if (!fs::is_directory(overlay, ec) || fs::exists(dataDir, ec))
        return dataDir;
    fs::create_directories(dataDir, ec);
    if (!ec)
        fs::copy(ASSETS, dataDir, fs::copy_options::recursive, ec);
    if (!ec)
        fs::copy(overlay, dataDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec)
        log::Error("The data set {0} cannot be made from {1}: {2}", dataDir, overlay.string(), ec.message());
    return dataDir;
}

void UseSafeArea(WebGame& g) {
    render::Window* window = g.loop->Host().GetWindow();
    if (!window)
        return;
    const double left = wb_page_inset(0), top = wb_page_inset(1), right = wb_page_inset(2),
                 bottom = wb_page_inset(3);
    SafeArea& area = g.engine->Module<SafeArea>();
    if (left + top + right + bottom <= 0.0) {
        area.Reset();
        return;
    }
    area.Set({static_cast<float>(left), static_cast<float>(bottom),
              static_cast<float>(window->PixelWidth() - left - right),
              static_cast<float>(window->PixelHeight() - top - bottom)});
}

void Frame() {
    WebGame& g = *game;
    UseSafeArea(g);
    const double start = wb_page_now_ms();
    const app::WindowedLoop::Step step = g.loop->Frame();
    const double end = wb_page_now_ms();
    // A hidden page may be closed without another word: what the player set is kept as it goes.
    if ((step == app::WindowedLoop::Step::Away) != g.away) {
        g.away = step == app::WindowedLoop::Step::Away;
        if (g.away)
            g.loop->Remember();
    }
    if (step == app::WindowedLoop::Step::Drawn) {
        if (g.firstFrameMs < 0.0) {
            g.firstFrameMs = end;
            wb_page_ready();
        } else {
            g.report.Frame(start - g.lastFrameMs, end - start);
        }
        g.lastFrameMs = start;
    }
    if (step == app::WindowedLoop::Step::Done) {
        g.loop->Remember();
        emscripten_cancel_main_loop();
    }
}

} // namespace

/// The page's report as JSON (see PageReport); valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wb_page_report() {
    if (!game || !game->engine)
        return "{\"frames\": 0}";
    game->reportText = game->report.ToJson(*game->engine, game->firstFrameMs);
    return game->reportText.c_str();
}

int main(int argc, char** argv) {
    // The player's folders are inside the lasting storage; the window is the page's canvas.
    setenv("HOME", PERSISTENT, 1);
    setenv("XDG_CONFIG_HOME", (std::string(PERSISTENT) + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (std::string(PERSISTENT) + "/state").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::string(PERSISTENT) + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", "/tmp/cache", 1);
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    storage::SetListener(wb_page_flush_storage);

    const auto parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "wavebreak: %s\n", parsed.error.c_str());
        return 2;
    }
    game = new WebGame();
    game->options = parsed.options;
    WebGame& g = *game;
    const std::filesystem::path assets = AssetsFor(g.options.dataDir);
    app::RegisterAllTypes();
    g.prefs = std::make_unique<app::RunPreferences>(g.options);
    g.engine = std::make_unique<Engine>(g.options.seed.value_or(std::random_device{}()));
    g.engine->Module<Audio>().SetMixLayout(SoundMixLayout());
    g.engine->Module<PreferencesModule>().Use(&g.prefs->Store());
    g.engine->Module<Audio>().OpenSystemDevice();
    if (!app::StartGame(*g.engine, g.options, assets))
        return 1;
    g.loop = app::WindowedLoop::Open(*g.engine, g.options, g.prefs->Store(), assets, g.options.frames);
    if (!g.loop) {
        log::Error("The page has no WebGL 2, so the game cannot be shown");
        return 1;
    }
    g.lastFrameMs = wb_page_now_ms();
    // The browser calls Frame at its own refresh rate; main returns to it and the game lives on.
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
