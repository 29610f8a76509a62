#include "app/WindowedRunner.h"

#include "app/InterfaceView.h"

#include "platform/app/ApplicationPause.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/SettingsKeys.h"
#include "platform/render/DisplayMode.h"
#include "platform/render/RenderHost.h"
#include "platform/render/RenderModule.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace wb::app {

namespace {

using namespace settings;
const char* PREF_WIDTH = WINDOW_WIDTH;
const char* PREF_HEIGHT = WINDOW_HEIGHT;
const char* PREF_FULLSCREEN = WINDOW_FULLSCREEN;
const char* PREF_VSYNC = WINDOW_VSYNC;
const char* PREF_MASTER = VOLUME_MASTER;
const char* PREF_MUSIC = VOLUME_MUSIC;
const char* PREF_SFX = VOLUME_SFX;

float Percent(const Preferences& prefs, const char* key) {
    return static_cast<float>(std::clamp(prefs.GetInt(key, 100), 0, 100)) / 100.0f;
}
int ToPercent(float volume) {
    return static_cast<int>(std::lround(volume * 100.0f));
}

void LoadVolumes(AudioDevice& device, const Preferences& prefs) {
    device.SetMasterVolume(Percent(prefs, PREF_MASTER));
    device.SetMusicVolume(Percent(prefs, PREF_MUSIC));
    device.SetSfxVolume(Percent(prefs, PREF_SFX));
}

void RememberVolumes(const AudioDevice& device, Preferences& prefs) {
    prefs.SetInt(PREF_MASTER, ToPercent(device.MasterVolume()));
    prefs.SetInt(PREF_MUSIC, ToPercent(device.MusicVolume()));
    prefs.SetInt(PREF_SFX, ToPercent(device.SfxVolume()));
}

/// Frames drawn before a screenshot at a flow moment: the interface lays itself out and the effects
/// in flight show.
constexpr long MOMENT_FRAMES = 8;
/// How long a run waits for its screenshot's moment unless --seconds says otherwise.
constexpr float MOMENT_TIME_LIMIT = 1800.0f;

/// Longest frame the game accepts; a stall or a resume never jumps the battle further than this.
constexpr float MAX_FRAME = 0.1f;

// Portrait, phone-shaped by default; the canvas letterboxes any other shape.
constexpr int DEFAULT_WIDTH = 540;
constexpr int DEFAULT_HEIGHT = 960;

bool SaneSide(int points) {
    return points >= MIN_WINDOW_SIDE && points <= MAX_WINDOW_SIDE;
}

} // namespace

render::WindowSettings WindowSettingsFor(const Options& options, const Preferences& prefs) {
    render::WindowSettings s;
    if (!options.screenshot.empty()) {
        // Screenshots are drawn offscreen and never shown, at the default size unless --size says
        // otherwise: the player's saved window never changes the picture.
        s.width = options.width > 0 ? options.width : DEFAULT_WIDTH;
        s.height = options.height > 0 ? options.height : DEFAULT_HEIGHT;
        s.hidden = true;
        s.offscreenWithoutDisplay = true;
        s.vsync = false;
        s.frameCap = 0;
        return s;
    }
    s.width = DEFAULT_WIDTH;
    s.height = DEFAULT_HEIGHT;
    if (options.width > 0) {
        s.width = options.width;
        s.height = options.height;
    } else if (prefs.HasKey(PREF_WIDTH) || prefs.HasKey(PREF_HEIGHT)) {
        const int width = prefs.GetInt(PREF_WIDTH, DEFAULT_WIDTH);
        const int height = prefs.GetInt(PREF_HEIGHT, DEFAULT_HEIGHT);
        if (SaneSide(width) && SaneSide(height)) {
            s.width = width;
            s.height = height;
        } else {
            log::Warning("The saved window size {0}x{1} is out of range; the window opens at {2}x{3}", width,
                         height, DEFAULT_WIDTH, DEFAULT_HEIGHT);
        }
    }
    s.fullscreen = options.fullscreen.value_or(prefs.GetInt(PREF_FULLSCREEN, 0) != 0);
    s.vsync = prefs.GetInt(PREF_VSYNC, 1) != 0;
    return s;
}

namespace {

/// Tracks whether the player is away (window unfocused or minimised): no frames advance then.
struct Presence {
    bool away = false;
    void Handle(const SDL_Event& e) {
        // A phone sends the program to the background and back by events of their own.
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) {
            away = e.type == SDL_APP_WILLENTERBACKGROUND;
            return;
        }
        if (e.type != SDL_WINDOWEVENT)
            return;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            away = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            away = false;
            break;
        default:
            break;
        }
    }
};

void RememberWindow(Preferences& prefs, const render::Window& window) {
    prefs.SetInt(PREF_FULLSCREEN, window.Fullscreen() ? 1 : 0);
    if (!window.Fullscreen() && SaneSide(window.PointWidth()) && SaneSide(window.PointHeight())) {
        prefs.SetInt(PREF_WIDTH, window.PointWidth());
        prefs.SetInt(PREF_HEIGHT, window.PointHeight());
    }
}

} // namespace

struct WindowedLoop::Parts {
    Parts(Engine& engine, const Options& options, Preferences& prefs, RenderHost& host,
          const std::filesystem::path& assets, long frameBound)
        : engine(engine), options(options), prefs(prefs), frameBound(frameBound),
          input(engine.Module<Input>()), view(engine, host, assets), sound(engine.Module<Audio>().Device()),
          pause(engine.Module<ApplicationPause>()), display(engine.Module<DisplayMode>()),
          screenshotRun(!options.screenshot.empty()),
          // A run bounded by --frames or --seconds is a script's: it must end even if nobody looks at it.
          pauseWhenAway(!screenshotRun && frameBound == 0 && options.seconds == 0.0f),
          last(SDL_GetPerformanceCounter()),
          ticksPerSecond(static_cast<double>(SDL_GetPerformanceFrequency())) {}

    Engine& engine;
    const Options& options;
    Preferences& prefs;
    const long frameBound;
    Input& input;
    InterfaceView view;
    AudioDevice& sound;
    ApplicationPause& pause;
    DisplayMode& display;
    Presence presence;
    const bool screenshotRun;
    const bool pauseWhenAway;
    Uint64 last;
    const double ticksPerSecond;
    long frames = 0;
};

std::unique_ptr<WindowedLoop> WindowedLoop::Open(Engine& engine, const Options& options, Preferences& prefs,
                                                 const std::filesystem::path& assets, long frameBound) {
    auto host = RenderHost::Open(engine, WindowSettingsFor(options, prefs));
    if (!host)
        return nullptr;
    engine.Module<Input>().State().OpenGamepads();
    auto parts = std::make_unique<Parts>(engine, options, prefs, *host, assets, frameBound);
    LoadVolumes(parts->sound, prefs);
    return std::unique_ptr<WindowedLoop>(new WindowedLoop(std::move(parts), std::move(host)));
}

WindowedLoop::WindowedLoop(std::unique_ptr<Parts> partsIn, std::unique_ptr<RenderHost> hostIn)
    : host(std::move(hostIn)), parts(std::move(partsIn)) {}

WindowedLoop::~WindowedLoop() = default;

WindowedLoop::Step WindowedLoop::Frame() {
    Parts& p = *parts;
    if (host->QuitRequested())
        return Step::Done;
    host->PollEvents([&](const SDL_Event& e) {
        p.presence.Handle(e);
        p.input.HandleEvent(e);
        p.view.HandleEvent(e);
    });
    if (render::Window* window = host->GetWindow()) {
        // The settings screen asks for fullscreen; the window's own keys toggle it too.
        if (const auto wanted = p.display.TakeRequest())
            window->SetFullscreen(*wanted);
        p.display.Report(window->Fullscreen());
        p.input.State().SetWindowSize(window->PixelWidth(), window->PixelHeight(), window->PixelScale());
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float measured = static_cast<float>((now - p.last) / p.ticksPerSecond);
    p.last = now;
    // Components hear of it between frames; while away no frame runs.
    const bool away = p.presence.away && p.pauseWhenAway;
    p.pause.SetPaused(away);
    if (away)
        return Step::Away;
    // Screenshots step a fixed 1/60 s so the picture does not depend on the machine's speed.
    const float dt = p.screenshotRun ? 1.0f / 60.0f : std::min(measured, MAX_FRAME);
    p.engine.Frame(dt);
    ++p.frames;
    const bool lastFrame = p.frameBound > 0 && p.frames >= p.frameBound;
    if (lastFrame && p.screenshotRun) {
        if (!host->SaveScreenshot(p.options.screenshot)) {
            log::Error("The screenshot cannot be written to {0}", p.options.screenshot);
            exitCode = 1;
            return Step::Done;
        }
        log::Info("Screenshot of frame {0} written to {1}", p.frames, p.options.screenshot);
    }
    host->Present();
    // For a screenshot at a moment, --seconds bounded the wait for it, not these frames.
    const bool timeUp =
        !p.options.screenshotAt && p.options.seconds > 0.0f && p.engine.Clock().time >= p.options.seconds;
    if (lastFrame || timeUp)
        return Step::Done;
    return Step::Drawn;
}

void WindowedLoop::Remember() {
    if (parts->screenshotRun || !host->GetWindow())
        return;
    RememberWindow(parts->prefs, *host->GetWindow());
    RememberVolumes(parts->sound, parts->prefs);
}

int RunWindowed(Engine& engine, const Options& options, Preferences& prefs,
                const std::filesystem::path& assets) {
    long frameBound = options.frames;
    if (options.screenshotAt) {
        // Undrawn frames play fast; the cameras already see the window's shape.
        const render::WindowSettings settings = WindowSettingsFor(options, prefs);
        engine.Module<RenderModule>().SetScreenSize(settings.width, settings.height);
        const float limit = options.seconds > 0.0f ? options.seconds : MOMENT_TIME_LIMIT;
        if (!PlayUntil(engine, *options.screenshotAt, MOMENT_FRAMES, limit))
            return 1;
        frameBound = MOMENT_FRAMES;
    }
    auto loop = WindowedLoop::Open(engine, options, prefs, assets, frameBound);
    if (!loop)
        return -1;
    for (;;) {
        const WindowedLoop::Step step = loop->Frame();
        if (step == WindowedLoop::Step::Done)
            break;
        if (step == WindowedLoop::Step::Away)
            SDL_Delay(50); // paused: no frames while away
    }
    if (loop->ExitCode() == 0)
        loop->Remember();
    return loop->ExitCode();
}

} // namespace wb::app
