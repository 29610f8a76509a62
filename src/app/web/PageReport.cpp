/*
 * Keeps the timings of recently shown frames and turns them, together with the battle's current
 * state, into one JSON object. Frame feeds two sliding windows and a running count; ToJson reads
 * the battle from the engine at the moment of the call and summarises the windows.
 */
#include "app/web/PageReport.h"

#include "base/Components.h"
#include "platform/app/ApplicationPause.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsWorld.h"
#include "platform/scene/Transform.h"
#include "weapons/PlayerShootingBaseSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace wb::app::web {

namespace {

std::string Stats(const std::deque<double>& values) {
    // Without this exit the mean would divide by zero and the index below would have no element.
    if (values.empty())
        return "null";
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const double mean =
        std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    // With a full window of 120 values the index is 120 * 95 / 100 = 114, the 115th smallest.
    const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    return fmt::format("{{\"mean\": {:.2f}, \"p95\": {:.2f}}}", mean, p95);
}

void Keep(std::deque<double>& values, double value) {
    values.push_back(value);
    if (values.size() > PageReport::WINDOW)
        values.pop_front();
}

} // namespace

void PageReport::Frame(double intervalMs, double cpuMs) {
    ++frames;
    Keep(intervals, intervalMs);
    Keep(cpu, cpuMs);
}

std::string PageReport::ToJson(Engine& engine, double firstFrameMs) const {
    // Without a world there is no battle: the hero stays null and the enemy count 0.
    EcsWorld* world = engine.Module<EcsConversion>().World();
    std::string hero = "null";
    int enemies = 0;
    if (world) {
        ArmedHeroFilter& heroes = world->GetFilter<ArmedHeroFilter>();
        if (!heroes.IsEmpty())
            if (const Transform* t = heroes.Get<MovableModelComponent>(0).Transform.Get())
                hero = fmt::format("[{:.3f}, {:.3f}]", t->Position().x, t->Position().z);
        enemies = world->GetFilter<LivingEnemiesFilter>().GetEntitiesCount();
    }
    // Doubled braces print as single ones; hero and both statistics go in unquoted because they
    // are already JSON.
    return fmt::format("{{\"frames\": {}, \"sinceStartMs\": {:.0f}, \"paused\": {}, \"battle\": {}, "
                       "\"hero\": {}, \"enemies\": {}, \"frameMs\": {}, \"cpuMs\": {}}}",
                       frames, firstFrameMs, engine.Module<ApplicationPause>().Paused() ? "true" : "false",
                       world ? "true" : "false", hero, enemies, Stats(intervals), Stats(cpu));
}

} // namespace wb::app::web
