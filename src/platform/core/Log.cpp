/*
 * Sends each line to one shared spdlog logger and then to the registered listeners. The logger,
 * the listener map and the id counter sit in a single state object, built on first use and guarded
 * by one mutex. A Capture holds only its id, the key under which its destructor removes the
 * listener again.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>

namespace wb::log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::map<int, Listener> listeners;
    int nextId = 1;

    State() {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("wavebreak", console);
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger->set_level(spdlog::level::info);
    }
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Write(Level level, std::string_view text) {
    State& s = GetState();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        s.logger->log(ToSpd(level), text);
        listeners = s.listeners;
    }
    // Runs on a copy after the mutex is released: std::mutex is not recursive, so a listener that
    // logs or creates a Capture would otherwise deadlock.
    for (auto& [id, listener] : listeners)
        listener(level, text);
}

bool AddFileSink(const std::string& path) {
    State& s = GetState();
    try {
        // The false means append, so earlier contents of the file are kept.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        sink->set_level(spdlog::level::info);
        std::lock_guard lock(s.mutex);
        // The pattern was set before this sink existed, so the file uses spdlog's default layout.
        s.logger->sinks().push_back(sink);
        s.logger->flush_on(spdlog::level::warn);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void SetConsoleLevel(Level level) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // The console sink stays at the front because the constructor adds it first and AddFileSink
    // only appends.
    s.logger->sinks().front()->set_level(ToSpd(level));
}

Capture::Capture(Listener listener) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
}

Capture::~Capture() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

} // namespace wb::log
