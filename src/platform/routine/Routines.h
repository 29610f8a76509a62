#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/serialize/TypeRegistry.h"

#include <string>
#include <vector>

namespace wb {

/// Id of a running routine; 0 is none.
using RoutineId = int;

/// Runs the routines and the delayed calls of one engine at frame step 4.
class Routines : public EngineModule {
public:
    explicit Routines(Engine& engine);
    ~Routines() override;

    /// Runs `routine` now up to its first wait, then once per frame as its waits allow.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    /// Stops every routine of `owner`.
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineId id) const;

    /// Calls the operation `operation` of `owner` by name after `delay` seconds of game time, then
    /// every `period` seconds when `period` > 0. Calls end with the owner's life.
    void Invoke(Component& owner, const std::string& operation, float delay, float period = 0.0f);
    /// Cancels the pending calls of `operation` (every call of the owner when empty).
    void CancelInvoke(const Component& owner, const std::string& operation = {});
    [[nodiscard]] bool IsInvoking(const Component& owner, const std::string& operation) const;

    /// Runs `action` at step 4 of the next frame, in request order, whatever happens to the requester.
    void CallNextFrame(std::function<void()> action);

private:
    struct Running {
        RoutineId id;
        Handle<Component> owner;
        Routine::Handle coroutine;
        float wakeAt = 0.0f;
        bool stopped = false;
    };
    struct Call {
        Handle<Component> owner;
        const Component* ownerKey;
        std::string operation;
        float dueAt;
        float period;
        bool cancelled = false;
    };

    void Tick();
    void TickRoutines();
    void TickCalls();
    /// Resumes until the next wait; false when the routine has finished.
    bool Resume(Running& r);
    bool Ready(Running& r) const;

    Engine& engine;
    std::vector<Running> running;
    std::vector<Running> started; // started during a tick, joined afterwards
    std::vector<Call> calls;
    std::vector<Call> newCalls;
    std::vector<std::pair<long, std::function<void()>>> nextFrame; // (frame requested, action)
    RoutineId nextId = 1;
    bool ticking = false;
    int hook = 0;
};

} // namespace wb
