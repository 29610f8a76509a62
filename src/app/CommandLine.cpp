#include "app/CommandLine.h"

#include <charconv>
#include <functional>

namespace wb::app {

namespace {

struct Flag {
    const char* name;
    const char* value; // name of the value, or nullptr for a switch
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply; // returns an error or ""
};

template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "show this help", [](Options& o, auto&) { return o.help = true, ""; }},
        {"--version", nullptr, "show the version", [](Options& o, auto&) { return o.version = true, ""; }},
        {"--headless", nullptr, "run without a window (null video and audio)",
         [](Options& o, auto&) { return o.headless = true, ""; }},
        {"--check-data", nullptr, "check the designer data and exit (non-zero on problems)",
         [](Options& o, auto&) { return o.checkData = true, ""; }},
        {"--autoplay", nullptr, "let the bot play", [](Options& o, auto&) { return o.autoplay = true, ""; }},
        {"--battle", nullptr, "start straight into a battle",
         [](Options& o, auto&) { return o.battle = true, ""; }},
        {"--frames", "N", "quit after N frames",
         [](Options& o, const std::string& v) {
             return ParseNumber(v, o.frames) && o.frames > 0 ? "" : "--frames needs a positive whole number";
         }},
        {"--seconds", "S", "quit after S seconds of game time",
         [](Options& o, const std::string& v) {
             return ParseNumber(v, o.seconds) && o.seconds > 0 ? "" : "--seconds needs a positive number";
         }},
        {"--seed", "N", "seed the random generator (replays a headless run exactly)",
         [](Options& o, const std::string& v) {
             std::uint64_t s = 0;
             if (!ParseNumber(v, s))
                 return "--seed needs a whole number";
             o.seed = s;
             return "";
         }},
        {"--data-dir", "DIR", "read assets from DIR",
         [](Options& o, const std::string& v) { return o.dataDir = v, ""; }},
        {"--scene", "NAME", "start in the scene NAME",
         [](Options& o, const std::string& v) { return o.scene = v, ""; }},
        {"--screenshot", "FILE", "write a PNG of the last frame to FILE",
         [](Options& o, const std::string& v) { return o.screenshot = v, ""; }},
        {"--fullscreen", nullptr, "start fullscreen",
         [](Options& o, auto&) { return o.fullscreen = true, ""; }},
        {"--windowed", nullptr, "start in a window",
         [](Options& o, auto&) { return o.fullscreen = false, ""; }},
        {"--size", "WxH", "window size in pixels",
         [](Options& o, const std::string& v) {
             const auto x = v.find('x');
             if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                 !ParseNumber(v.substr(x + 1), o.height) || o.width < 160 || o.height < 160 ||
                 o.width > 16384 || o.height > 16384)
                 return "--size needs WIDTHxHEIGHT in pixels, e.g. 720x1280";
             return "";
         }},
    };
    return flags;
}

} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (name == f.name)
                flag = &f;
        if (!flag) {
            result.error = "unknown option \"" + args[i] + "\" (see --help)";
            return result;
        }
        if (flag->value && !inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag->name) + " needs a value (" + flag->value + ")";
                return result;
            }
            value = args[++i];
        } else if (!flag->value && inlineValue) {
            result.error = std::string(flag->name) + " takes no value";
            return result;
        }
        if (std::string e = flag->apply(result.options, value); !e.empty()) {
            result.error = e;
            return result;
        }
    }
    return result;
}

std::string Usage() {
    std::string text =
        "Usage: wavebreak [options]\n"
        "A top-down survival shooter: walk with WASD, the arrows, a gamepad stick or by\n"
        "dragging in the lower half of the screen; your guns fire by themselves.\n\nOptions:\n";
    for (const Flag& f : Flags()) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
        text += left + f.help + "\n";
    }
    return text;
}

} // namespace wb::app
