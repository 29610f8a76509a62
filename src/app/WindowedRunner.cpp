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

int RunWindowed(Engine& engine, const Options& options, Preferences& prefs,
                const std::filesystem::path& assets) {
    const render::WindowSettings settings = WindowSettingsFor(options, prefs);
    long frameBound = options.frames;
    if (options.screenshotAt) {
        // Undrawn frames play fast; the cameras already see the window's shape.
        engine.Module<RenderModule>().SetScreenSize(settings.width, settings.height);
        const float limit = options.seconds > 0.0f ? options.seconds : MOMENT_TIME_LIMIT;
        if (!PlayUntil(engine, *options.screenshotAt, MOMENT_FRAMES, limit))
            return 1;
        frameBound = MOMENT_FRAMES;
    }
    auto host = RenderHost::Open(engine, settings);
    if (!host)
        return -1;
    Input& input = engine.Module<Input>();
    input.State().OpenGamepads();
    InterfaceView view(engine, *host, assets);
    AudioDevice& sound = engine.Module<Audio>().Device();
    LoadVolumes(sound, prefs);
    Presence presence;
    ApplicationPause& pause = engine.Module<ApplicationPause>();
    DisplayMode& display = engine.Module<DisplayMode>();

    const bool screenshotRun = !options.screenshot.empty();
    // A run bounded by --frames or --seconds is a script's: it must end even if nobody looks at it.
    const bool pauseWhenAway = !screenshotRun && frameBound == 0 && options.seconds == 0.0f;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    long frames = 0;
    while (!host->QuitRequested()) {
        host->PollEvents([&](const SDL_Event& e) {
            presence.Handle(e);
            input.HandleEvent(e);
            view.HandleEvent(e);
        });
        if (render::Window* window = host->GetWindow()) {
            // The settings screen asks for fullscreen; the window's own keys toggle it too.
            if (const auto wanted = display.TakeRequest())
                window->SetFullscreen(*wanted);
            display.Report(window->Fullscreen());
            input.State().SetWindowSize(window->PixelWidth(), window->PixelHeight(), window->PixelScale());
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float measured = static_cast<float>((now - last) / ticksPerSecond);
        last = now;
        // Components hear of it between frames; while away no frame runs.
        pause.SetPaused(presence.away && pauseWhenAway);
        if (presence.away && pauseWhenAway) {
            SDL_Delay(50); // paused: no frames while away
            continue;
        }
        // Screenshots step a fixed 1/60 s so the picture does not depend on the machine's speed.
        const float dt = screenshotRun ? 1.0f / 60.0f : std::min(measured, MAX_FRAME);
        engine.Frame(dt);
        ++frames;
        const bool lastFrame = frameBound > 0 && frames >= frameBound;
        if (lastFrame && screenshotRun) {
            if (!host->SaveScreenshot(options.screenshot)) {
                log::Error("The screenshot cannot be written to {0}", options.screenshot);
                return 1;
            }
            log::Info("Screenshot of frame {0} written to {1}", frames, options.screenshot);
        }
        host->Present();
        // For a screenshot at a moment, --seconds bounded the wait for it, not these frames.
        const bool timeUp =
            !options.screenshotAt && options.seconds > 0.0f && engine.Clock().time >= options.seconds;
        if (lastFrame || timeUp)
            break;
    }
    if (!screenshotRun && host->GetWindow()) {
        RememberWindow(prefs, *host->GetWindow());
        RememberVolumes(sound, prefs);
    }
    return 0;
}

} // namespace wb::app
