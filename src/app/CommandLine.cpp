/*
 * Turns the program's arguments into an Options value, or into one error text for the user, with
 * CLI11 doing the parsing. Describe ties each option to a field by reference: switches through
 * Flag, options with a value through Value, whose Reader checks the text and stores the result.
 * ParseCommandLine runs the parser, rewords its errors, and then applies the rules that depend on
 * the stored values. Usage builds the same set of options but parses nothing.
 */
#include "app/CommandLine.h"

#include "app/FlowMoment.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace wb::app {

namespace {

/// A value that the option's rule refused; its text is the whole message for the user.
class BadArgument : public CLI::ParseError {
public:
    // Being a ParseError, it passes out of CLI11's parse into the catch in ParseCommandLine, and
    // Explain hands its text on unchanged.
    explicit BadArgument(std::string message)
        : ParseError("BadArgument", std::move(message), CLI::ExitCodes::ValidationError) {}
};

/// Turns an option's text into its value; false when the text does not fit.
using Reader = std::function<bool(const std::string&)>;

// Takes the number only when it uses up the whole text, so "12x", " 12" and "" are all refused.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Zero is refused, so a 0 left in the field can only mean that the option was not given.
Reader PositiveWhole(long& target) {
    return [&target](const std::string& v) { return ParseNumber(v, target) && target > 0; };
}

Reader PositiveFinite(float& target) {
    return [&target](const std::string& v) {
        // std::from_chars reads "inf" and "nan" as floats; the isfinite test is what refuses them.
        return ParseNumber(v, target) && std::isfinite(target) && target > 0.0f;
    };
}

// Any 64-bit unsigned number will do, 0 included, so the optional is what tells a given 0 from no
// option. The number is read into a local first, which leaves the target unset when the text is
// refused.
Reader Whole(std::optional<std::uint64_t>& target) {
    return [&target](const std::string& v) {
        std::uint64_t n = 0;
        if (!ParseNumber(v, n))
            return false;
        target = n;
        return true;
    };
}

// Refuses nothing itself: Value has already turned away empty text, so an empty field still means
// that the option was not given.
Reader Text(std::string& target) {
    return [&target](const std::string& v) { return target = v, true; };
}

Reader PngName(std::string& target) {
    return [&target](const std::string& v) {
        std::string lower = v;
        // Only the copy is lowered, for the comparison: "Shot.PNG" passes and is stored as typed.
        // The unsigned char parameter matters because std::tolower is undefined for negative
        // values.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // A bare ".png" has no name before the extension and fails the length test. The comma
        // expression stores the name only after both tests have passed.
        return lower.size() > 4 && lower.ends_with(".png") && (target = v, true);
    };
}

Reader Moment(std::optional<FlowMomentAt>& target) {
    return [&target](const std::string& v) { return (target = ParseFlowMoment(v)).has_value(); };
}

// Splits at the first 'x': "720x1280" gives 720 and 1280, while "720x" and "720x1280x2" fail
// because the second part is not a whole number. Both sides must lie within MIN_WINDOW_SIDE and
// MAX_WINDOW_SIDE, ends included.
Reader WindowSize(int& width, int& height) {
    return [&width, &height](const std::string& v) {
        const auto x = v.find('x');
        return x != std::string::npos && ParseNumber(v.substr(0, x), width) &&
               ParseNumber(v.substr(x + 1), height) && width >= MIN_WINDOW_SIDE &&
               height >= MIN_WINDOW_SIDE && width <= MAX_WINDOW_SIDE && height <= MAX_WINDOW_SIDE;
    };
}

CLI::Option* Flag(CLI::App& app, const char* name, const char* help, std::function<void()> set) {
    // Without disable_flag_override, CLI11 would accept a value on a switch, as in
    // "--headless=false". With it, that form raises the ArgumentMismatch that Explain rewords.
    return app.add_flag_callback(name, std::move(set), help)->disable_flag_override();
}

CLI::Option* Flag(CLI::App& app, const char* name, const char* help, bool& target) {
    return Flag(app, name, help, [&target] { target = true; });
}

/// An option with one value. A missing value, an empty one or the next option in its place reads as
/// "NAME needs a value (VALUE)"; a value the reader refuses as "NAME needs <needs>".
CLI::Option* Value(CLI::App& app, const char* name, const char* value, const char* help, std::string needs,
                   Reader read) {
    const std::string option = name;
    const std::string valueName = value;
    auto apply = [option, valueName, needs, read = std::move(read)](const std::string& text) {
        if (text.empty())
            throw BadArgument(option + " needs a value (" + valueName + ")");
        if (!read(text))
            throw BadArgument(option + " needs " + needs);
    };
    // An expected count of 0 to 1 lets an option without its value reach the callback as empty
    // text, so the message above is used and not CLI11's own. TakeLast makes a repeated option
    // legal: "--frames 5 --frames 9" gives 9.
    return app.add_option_function<std::string>(name, std::move(apply), help)
        ->type_name(value)
        ->expected(0, 1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

/// Every option of the program: parsing and --help both come from here.
void Describe(CLI::App& app, Options& o) {
    // The callbacks keep references into the Options passed in, so it must outlive every parse
    // made with this app.
    app.description("A top-down survival shooter: walk with WASD, the arrows, a gamepad stick or by\n"
                    "dragging in the lower half of the screen; your guns fire by themselves.");
    // Called without a name, this removes CLI11's built-in help flag, which would end the parse by
    // throwing; --help then becomes an ordinary switch.
    app.set_help_flag();
    // Arguments that match no option are collected and not thrown, so that ParseCommandLine can
    // word the error itself.
    app.allow_extras();
    Flag(app, "--help", "show this help", o.help);
    Flag(app, "--version", "show the version", o.version);
    auto* headless = Flag(app, "--headless", "run without a window (null video and audio)", o.headless);
    Flag(app, "--check-data", "check the designer data and exit (non-zero on problems)", o.checkData);
    Flag(app, "--autoplay", "let the bot play", o.autoplay);
    auto* battle = Flag(app, "--battle", "start straight into a battle", o.battle);
    Value(app, "--flows", "N",
          "let the bot play N whole games headless, menu to results and back, with a report of each",
          "a positive whole number", PositiveWhole(o.flows))
        ->excludes(battle);
    auto* frames = Value(app, "--frames", "N", "quit after N frames", "a positive whole number",
                         PositiveWhole(o.frames));
    Value(app, "--seconds", "S", "quit after S seconds of game time", "a positive number",
          PositiveFinite(o.seconds));
    Value(app, "--seed", "N", "seed the random generator (replays a headless run exactly)", "a whole number",
          Whole(o.seed));
    Value(app, "--data-dir", "DIR", "read assets from DIR (the build's bin/assets)", "a folder",
          Text(o.dataDir));
    Value(app, "--scene", "NAME", "start in the scene NAME", "a scene name", Text(o.scene));
    Value(app, "--ads", "FILE", "read the ad service's settings (fill rate, load failures...) from FILE",
          "a settings file", Text(o.adsFile));
    auto* screenshot = Value(app, "--screenshot", "FILE",
                             "render offscreen and write the last frame to FILE (PNG); the run ends at "
                             "--frames or --screenshot-at",
                             "a file name ending in .png", PngName(o.screenshot))
                           ->excludes(headless);
    Value(app, "--screenshot-at", "MOMENT[+S]",
          "play without drawing until MOMENT of the game (menu, battle, level-up, boss, results) and S "
          "seconds more, then draw a few frames and take the screenshot",
          "a moment (" + FlowMomentNames() + "), then +SECONDS if you like", Moment(o.screenshotAt))
        ->needs(screenshot)
        ->excludes(frames);
    // Both switches write the same optional, which stays empty when neither is given; they exclude
    // each other so that the result never depends on their order.
    auto* fullscreen = Flag(app, "--fullscreen", "start fullscreen", [&o] { o.fullscreen = true; });
    Flag(app, "--windowed", "start in a window", [&o] { o.fullscreen = false; })->excludes(fullscreen);
    Flag(app, "--damage-numbers",
         "switch the floating damage numbers on (kept, as the settings screen keeps it)", o.damageNumbers);
    Value(app, "--size", "WxH", "window size in pixels (default 540x960)",
          "WIDTHxHEIGHT in pixels, e.g. 720x1280", WindowSize(o.width, o.height));
}

/// "A <word> B" from CLI11 becomes "A <ours> B"; other texts stay as they are.
std::string Reword(const std::string& text, const std::string& word, const std::string& ours) {
    // For "--flows excludes --battle" the match is at 7, the space before the word. The text up to
    // there, the new words and the rest from 16 on give "--flows cannot be used with --battle".
    const auto at = text.find(" " + word);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + " " + ours + text.substr(at + 1 + word.size());
}

/// CLI11's own texts, in the words of the other messages.
std::string Explain(const CLI::ParseError& e) {
    const std::string text = e.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) // names the flag without its dashes
        return Reword((text.starts_with("-") ? "" : "--") + text, "was given a disallowed flag override",
                      "takes no value");
    if (dynamic_cast<const CLI::RequiresError*>(&e))
        return Reword(text, "requires", "needs");
    if (dynamic_cast<const CLI::ExcludesError*>(&e))
        return Reword(text, "excludes", "cannot be used with");
    return text;
}

} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CLI::App app("", "wavebreak");
    Describe(app, result.options);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // Callbacks that ran before the failure have already stored their values, so the options
        // may be half filled; a caller has to look at the error first.
        result.error = Explain(e);
        return result;
    }
    Options& o = result.options;
    // Checked here because --screenshot excludes only a --headless that was typed, and --flows
    // turns headless on further down, after CLI11 has finished.
    if (o.flows > 0 && !o.screenshot.empty()) {
        result.error = "--flows cannot be used with --screenshot";
        return result;
    }
    // A screenshot run needs an end to draw. Zero frames means --frames was not given, and
    // --seconds alone does not count.
    if (!o.screenshot.empty() && o.frames == 0 && !o.screenshotAt) {
        result.error = "--screenshot needs --frames or --screenshot-at";
        return result;
    }
    // Whole games are the bot's, and run without a window.
    if (o.flows > 0)
        o.headless = o.autoplay = true;
    // Comes last, so a bad value or a conflict is reported ahead of an unknown argument. Only the
    // first leftover is named, and a leading dash decides whether it is called an option.
    if (const auto rest = app.remaining(); !rest.empty()) {
        const std::string& first = rest.front();
        result.error = (first.starts_with("-") ? "unknown option \"" : "unexpected argument \"") + first +
                       "\" (see --help)";
    }
    return result;
}

std::string Usage() {
    // Exists only to give the callbacks something to refer to.
    Options ignored;
    CLI::App app("", "wavebreak");
    Describe(app, ignored);
    return app.help();
}

} // namespace wb::app
