/*
 * Points both analytics back-ends at memory sinks, so a test can send events and compare complete
 * records. The back-ends and the switches are shared state that outlasts a test: SetUp puts them
 * into a known condition and TearDown detaches the test's sinks and turns the switches on again.
 * The static helpers build the expected records.
 */
#pragma once
#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/CommonEvent.h"

#include <gtest/gtest.h>

#include <memory>

/// Both back-ends write to memory with a fixed time stamp; the switches are on.
struct AnalyticsFixture : ::testing::Test {
    std::shared_ptr<MemoryAnalyticsSink> game = std::make_shared<MemoryAnalyticsSink>();
    std::shared_ptr<MemoryAnalyticsSink> platform = std::make_shared<MemoryAnalyticsSink>();

    void SetUp() override {
        // The casts give both pointers one type; a braced list of two different pointer types
        // would not compile here.
        for (AnalyticsBackend* b : {static_cast<AnalyticsBackend*>(&GameAnalytics()),
                                    static_cast<AnalyticsBackend*>(&PlatformAnalytics())}) {
            // A constant time stamp lets records be compared whole, and the helpers below use the
            // same "T".
            b->SetClock([] { return std::string("T"); });
        }
        GameAnalytics().SetSink(game);
        PlatformAnalytics().SetSink(platform);
        CommonEvent::_gameAnalytics = true;
        CommonEvent::_platformAnalytics = true;
    }
    void TearDown() override {
        GameAnalytics().SetSink(nullptr);
        // The platform back-end gets a fresh memory sink, so later events do not land in this
        // test's records.
        PlatformAnalytics().SetSink(std::make_shared<MemoryAnalyticsSink>());
        CommonEvent::_gameAnalytics = true;
        CommonEvent::_platformAnalytics = true;
    }

    static AnalyticsRecord Design(std::string name, std::optional<float> value = {},
                                  AnalyticsFields fields = {}) {
        return {"T", "design", std::move(name), value, std::move(fields)};
    }
    static AnalyticsRecord Custom(std::string name, AnalyticsFields fields = {}) {
        return {"T", "custom", std::move(name), std::nullopt, std::move(fields)};
    }
    static AnalyticsRecord Progression(std::string name, AnalyticsFields fields) {
        return {"T", "progression", std::move(name), std::nullopt, std::move(fields)};
    }
};

/// Readable failure output for records.
inline void PrintTo(const AnalyticsRecord& r, std::ostream* os) {
    *os << ToJsonLine(r);
}
