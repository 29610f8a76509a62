#pragma once
#include "app/FlowMoment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wb::app {

/// Smallest and largest window side in points that --size or the saved settings may ask for.
inline constexpr int MIN_WINDOW_SIDE = 160;
inline constexpr int MAX_WINDOW_SIDE = 16384;

/// What the player or a script asked for on the command line.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool checkData = false;
    bool autoplay = false;
    bool battle = false;
    /// Whole games the bot plays headless, menu to results and back (0: not asked for).
    long flows = 0;
    /// Frames to run before quitting (0: until the window closes; headless runs then stop by --seconds).
    long frames = 0;
    /// Game seconds to run before quitting (0: no bound).
    float seconds = 0.0f;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string scene;
    std::string screenshot;
    /// The screenshot is taken at this moment of the flow instead of after --frames.
    std::optional<FlowMomentAt> screenshotAt;
    /// Settings of the local ad service; empty for the shipped data/ads.json.
    std::string adsFile;
    std::optional<bool> fullscreen;
    /// Switches the floating damage numbers on, as the settings screen does (and stores it so).
    bool damageNumbers = false;
    int width = 0;
    int height = 0;
};

struct ParseResult {
    Options options;
    /// Empty when the arguments were good; otherwise what was wrong, for the user.
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
/// The text of --help.
std::string Usage();

} // namespace wb::app
