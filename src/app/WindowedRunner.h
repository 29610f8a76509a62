#pragma once
#include "app/CommandLine.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/RenderHost.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"

#include <filesystem>
#include <memory>

namespace wb::app {

/// The window a run opens: --size, else the player's saved size when it is sane, else 540x960 (always
/// 540x960 or --size for screenshots, which are drawn offscreen).
render::WindowSettings WindowSettingsFor(const Options& options, const Preferences& prefs);

/// The game in a window, a frame at a time: the desktop's loop steps it until it ends, a browser
/// page steps it from its frame callback. Sound, input and the player's window settings come from
/// `prefs`; the engine and `prefs` must outlive it.
class WindowedLoop {
public:
    /// Runs until `frameBound` frames (0: no bound) or --seconds. Null when no window can be opened.
    [[nodiscard]] static std::unique_ptr<WindowedLoop> Open(Engine& engine, const Options& options,
                                                            Preferences& prefs,
                                                            const std::filesystem::path& assets,
                                                            long frameBound);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    enum class Step {
        /// A frame was run and shown.
        Drawn,
        /// The player is away (window unfocused, minimised, page hidden): no frame ran.
        Away,
        /// The run is over: the window was closed, or the --frames or --seconds bound was reached.
        Done
    };
    /// Handles the pending events and runs one frame of the time passed since the last one.
    Step Frame();
    /// The exit code once done: 1 when the screenshot could not be written.
    [[nodiscard]] int ExitCode() const { return exitCode; }
    /// Keeps the window's size and fullscreen state and the volumes in `prefs` (not for screenshots).
    void Remember();

    [[nodiscard]] RenderHost& Host() { return *host; }

private:
    struct Parts;
    explicit WindowedLoop(std::unique_ptr<Parts> parts, std::unique_ptr<RenderHost> host);

    // The parts (the interface view among them) go before the window they draw into.
    std::unique_ptr<RenderHost> host;
    std::unique_ptr<Parts> parts;
    int exitCode = 0;
};

/// Runs the game in a window until it is closed (or the --frames bound), with sound, input and the
/// player's window settings from `prefs`. Returns the exit code; returns -1 when no window can be
/// opened, so the caller can run headless instead.
int RunWindowed(Engine& engine, const Options& options, Preferences& prefs,
                const std::filesystem::path& assets);

} // namespace wb::app
