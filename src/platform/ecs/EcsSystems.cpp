/*
 * Runs a group of systems through one pass of stages: Building, Running, Destroyed. Add collects
 * systems and keeps a second list of those with a run step, so Run walks that list without casts.
 * Init wires all fields first and marks systems with an empty one, which every later stage then
 * skips.
 */
#include "platform/ecs/EcsSystems.h"

#include "platform/core/Log.h"

#include <cassert>

namespace wb {

EcsSystems::~EcsSystems() {
    if (stage == Stage::Running)
        Destroy();
}

EcsSystems& EcsSystems::Add(std::unique_ptr<IEcsSystem> system, std::string name) {
    assert(stage == Stage::Building && "systems are added before Init");
    if (stage != Stage::Building) {
        log::Error("EcsSystems: a system added after Init is ignored");
        return *this;
    }
    auto* run = dynamic_cast<IEcsRunSystem*>(system.get());
    if (!name.empty() && !run) {
        log::Error("EcsSystems: system named {0} has no run step; the name is ignored", name);
        name.clear();
    }
    // Has to come before the push into the main list: the current size is the index this system is
    // about to get, so the third system added stores 2.
    if (run)
        runSystems.push_back({run, static_cast<int>(systems.size())});
    systems.push_back({std::move(system), std::move(name)});
    return *this;
}

void EcsSystems::Init() {
    assert(stage == Stage::Building && "group initialised twice");
    if (stage != Stage::Building)
        return;
    EcsInjector injector(world, services);
    for (Entry& entry : systems) {
        injector.Begin(*entry.system, entry.name);
        entry.system->Declare(injector);
        entry.wired = !injector.HasMissing();
    }
    // Copies the result beside the run pointer, so Run need not look up the main entry each time.
    for (RunEntry& run : runSystems)
        run.wired = systems[run.entry].wired;
    for (Entry& entry : systems)
        if (auto* step = dynamic_cast<IEcsPreInitSystem*>(entry.system.get()); step && entry.wired)
            step->PreInit();
    for (Entry& entry : systems)
        if (auto* step = dynamic_cast<IEcsInitSystem*>(entry.system.get()); step && entry.wired)
            step->Init();
    // Set only after the last Init step, so a Destroy called from inside one of those steps does
    // nothing.
    stage = Stage::Running;
}

void EcsSystems::Run() {
    assert(stage == Stage::Running && "Run needs an initialised group");
    if (stage != Stage::Running)
        return;
    for (RunEntry& entry : runSystems)
        if (entry.active && entry.wired)
            entry.system->Run();
}

void EcsSystems::Destroy() {
    if (stage != Stage::Running)
        return;
    // Changed before any step runs, so a step or the destructor that calls Destroy again returns
    // at once and no step runs twice.
    stage = Stage::Destroyed;
    // Reverse iterators rather than views::reverse, which clang 14 cannot compile with libstdc++ 12.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (auto* step = dynamic_cast<IEcsDestroySystem*>(it->system.get()); step && it->wired)
            step->Destroy();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (auto* step = dynamic_cast<IEcsPostDestroySystem*>(it->system.get()); step && it->wired)
            step->PostDestroy();
}

// The result counts run systems only, not all systems, and is the index the two state methods
// take. With duplicate names the first added is found; an empty name is refused because it would
// match any unnamed run system.
int EcsSystems::GetNamedRunSystem(std::string_view name) const {
    if (name.empty())
        return NOT_FOUND;
    for (int i = 0; i < static_cast<int>(runSystems.size()); ++i)
        if (systems[runSystems[i].entry].name == name)
            return i;
    return NOT_FOUND;
}

void EcsSystems::SetRunSystemState(int index, bool active) {
    assert(index >= 0 && index < static_cast<int>(runSystems.size()) && "no run system at this index");
    if (index >= 0 && index < static_cast<int>(runSystems.size()))
        runSystems[index].active = active;
}

// An index out of range, NOT_FOUND included, reads as inactive.
bool EcsSystems::GetRunSystemState(int index) const {
    return index >= 0 && index < static_cast<int>(runSystems.size()) && runSystems[index].active;
}

} // namespace wb
