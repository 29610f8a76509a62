#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace wb::log {

enum class Level { Info, Warning, Error };

/// Writes one line at the given level to every sink.
void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

/// Composite texts with numbered placeholders ("There is no {0} with this id {1}").
template <class... A> void Info(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void Error(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

/// Adds a log file (windowed runs keep one under $XDG_STATE_HOME/wavebreak/). Returns false when it cannot be
/// opened.
bool AddFileSink(const std::string& path);
/// Lowest level written to the console; tests and headless runs quieten it.
void SetConsoleLevel(Level level);

using Listener = std::function<void(Level, std::string_view)>;

/// Receives every line while alive; tests use it to read what was logged.
class Capture {
public:
    explicit Capture(Listener listener);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    int id;
};

} // namespace wb::log
