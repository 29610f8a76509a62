/*
 * Steps coroutines and delayed calls from one Timers hook per frame. Start runs a routine to its
 * first wait and lists it; TickRoutines later resumes it whenever Ready says its wait is over.
 * Tick then makes the delayed calls that are due and runs the actions queued by CallNextFrame.
 * Stopping and cancelling only set flags, and the entries are swept at the end of a pass, so code
 * running inside a tick may stop or start things freely. While ticking is set, additions go to
 * side lists that are joined later.
 */
#include "platform/routine/Routines.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace wb {

void Routine::promise_type::unhandled_exception() {
    // Nothing may escape into the frame loop: report and let the routine end.
    try {
        // Rethrowing is the way to reach the exception's type here; it works because the coroutine
        // machinery calls this function from inside its own handler. Once this returns, the
        // coroutine reaches its final suspend, so Resume sees done() and treats it like a normal
        // return.
        throw;
    } catch (const std::exception& e) {
        log::Error("Routine failed: {0}", e.what());
    } catch (...) {
        log::Error("Routine failed");
    }
}

Routines::Routines(Engine& e) : engine(e) {
    hook = engine.AddHook(Phase::Timers, 0, [this] { Tick(); });
}

Routines::~Routines() {
    // The hook captures this, so it goes before the lists. The coroutine handles do not free their
    // frames themselves, hence the explicit destroy for both lists.
    engine.RemoveHook(hook);
    for (auto* list : {&running, &started})
        for (Running& r : *list)
            r.coroutine.destroy();
}

RoutineId Routines::Start(Component& owner, Routine routine) {
    // Release passes ownership of the coroutine frame to r, so from here it must either be
    // destroyed or end up in a list.
    Running r{nextId++, Handle<Component>(&owner), routine.Release()};
    if (!r.coroutine)
        return 0;
    // A routine that finishes without waiting is never listed, and its caller gets 0, the id for
    // none.
    if (!Resume(r)) {
        r.coroutine.destroy();
        return 0;
    }
    // A routine started during a tick has already run to its first wait; it joins running when
    // Tick ends and is next considered in the following tick.
    const RoutineId id = r.id;
    (ticking ? started : running).push_back(std::move(r));
    return id;
}

bool Routines::Resume(Running& r) {
    auto& p = r.coroutine.promise();
    p.wait = Routine::promise_type::Wait::None;
    r.coroutine.resume();
    if (r.coroutine.done())
        return false;
    // The wait counts from the moment of suspension: at time 2.0 with 0.5 seconds, wakeAt is 2.5,
    // and the first tick at or after that resumes it.
    if (p.wait == Routine::promise_type::Wait::Seconds)
        r.wakeAt = engine.Clock().time + p.seconds;
    return true;
}

bool Routines::Ready(Running& r) const {
    auto& p = r.coroutine.promise();
    switch (p.wait) {
    case Routine::promise_type::Wait::Seconds:
        return engine.Clock().time >= r.wakeAt;
    case Routine::promise_type::Wait::Until:
        // An empty condition counts as met, since calling an empty std::function would throw.
        return !p.until || p.until();
    default:
        return true;
    }
}

// Only marks the entry, because a routine may stop itself and a coroutine frame must not be
// destroyed while it is executing. TickRoutines frees it in its sweep; IsRunning reports false at
// once.
void Routines::Stop(RoutineId id) {
    for (auto* list : {&running, &started})
        for (Running& r : *list)
            if (r.id == id)
                r.stopped = true;
}

void Routines::StopAll(const Component& owner) {
    for (auto* list : {&running, &started})
        for (Running& r : *list)
            if (r.owner.Get() == &owner)
                r.stopped = true;
}

bool Routines::IsRunning(RoutineId id) const {
    for (auto* list : {&running, &started})
        for (const Running& r : *list)
            if (r.id == id && !r.stopped)
                return true;
    return false;
}

void Routines::CallNextFrame(std::function<void()> action) {
    // A request made between frames runs in the coming frame; one made during a frame, in the next.
    const GameClock& c = engine.Clock();
    // With frameCount 7, a request inside the frame is stored as 7 and runs in frame 8; one made
    // before frame 7 begins is stored as 6 and already runs in frame 7.
    nextFrame.emplace_back(c.inFrame ? c.frameCount : c.frameCount - 1, std::move(action));
}

void Routines::Tick() {
    ticking = true;
    TickRoutines();
    TickCalls();
    // Actions may request more; those carry this frame's number and wait for the next one.
    const long frame = engine.Clock().frameCount;
    // Stored frame numbers never decrease, so the due actions form a prefix. In frame 7, entries
    // numbered 6, 6, 7 give due = 2.
    std::size_t due = 0;
    while (due < nextFrame.size() && nextFrame[due].first < frame)
        ++due;
    if (due > 0) {
        std::vector<std::function<void()>> run;
        // The actions are moved out first, because running one may append to nextFrame and
        // reallocate it.
        for (std::size_t i = 0; i < due; ++i)
            run.push_back(std::move(nextFrame[i].second));
        nextFrame.erase(nextFrame.begin(), nextFrame.begin() + static_cast<long>(due));
        for (auto& action : run)
            action();
    }
    ticking = false;
    for (Running& r : started)
        running.push_back(std::move(r));
    started.clear();
}

void Routines::TickRoutines() {
    for (std::size_t i = 0; i < running.size(); ++i) {
        Running& r = running[i];
        Component* owner = r.owner.Get();
        // A routine ends with its object: destroyed or hidden.
        if (r.stopped || !owner || !owner->Owner().ActiveInHierarchy()) {
            r.stopped = true;
            continue;
        }
        if (!Ready(r))
            continue;
        // Resume may start routines (into `started`) but never reallocates `running`.
        if (!Resume(running[i]))
            running[i].stopped = true;
    }
    auto finished = std::remove_if(running.begin(), running.end(), [](Running& r) {
        if (r.stopped)
            r.coroutine.destroy();
        return r.stopped;
    });
    running.erase(finished, running.end());
}

void Routines::Invoke(Component& owner, const std::string& operation, float delay, float period) {
    Call c{Handle<Component>(&owner), &owner, operation, engine.Clock().time + delay, period};
    (ticking ? newCalls : calls).push_back(std::move(c));
}

void Routines::CancelInvoke(const Component& owner, const std::string& operation) {
    for (auto* list : {&calls, &newCalls})
        for (Call& c : *list)
            if (c.ownerKey == &owner && (operation.empty() || c.operation == operation))
                c.cancelled = true;
}

bool Routines::IsInvoking(const Component& owner, const std::string& operation) const {
    for (auto* list : {&calls, &newCalls})
        for (const Call& c : *list)
            if (!c.cancelled && c.ownerKey == &owner && c.operation == operation && c.owner)
                return true;
    return false;
}

void Routines::TickCalls() {
    const float now = engine.Clock().time;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The due time is tested before the owner, so a call whose owner has died stays listed
        // until it falls due; IsInvoking therefore checks the owner too.
        if (calls[i].cancelled || now < calls[i].dueAt)
            continue;
        Component* owner = calls[i].owner.Get();
        if (!owner) {
            calls[i].cancelled = true;
            continue;
        }
        // The next due time builds on the last one, not on now: due at 1.0 with period 0.5 and run
        // at 1.02, it is next due at 1.5. A single call is marked finished before it runs, so the
        // operation may request itself again.
        if (calls[i].period > 0.0f)
            calls[i].dueAt += calls[i].period;
        else
            calls[i].cancelled = true;
        const std::string op = calls[i].operation;
        if (!TypeRegistry::Global().Call(*owner, op))
            log::Warning("No operation {0} to call later on {1}", op, owner->Owner().Name());
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const Call& c) { return c.cancelled; }),
                calls.end());
    for (Call& c : newCalls)
        calls.push_back(std::move(c));
    newCalls.clear();
}

} // namespace wb
