/*
 * Owns the game objects and drives their components through each frame: queued starts, fixed
 * steps, updates and hooks, then teardown. Objects and components are numbered from one counter,
 * so the lists stay in ascending order and can be merged or thinned by number. RefreshActive
 * carries visibility down the hierarchy and calls Activate or Deactivate where it changes.
 * Destruction has two halves: Destroy disables and ends lives at once, while Teardown later calls
 * OnDestroyed and frees the memory, so loops over the lists can still read a component destroyed
 * under them.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cassert>

namespace wb {

namespace {

// Limits how many fixed steps one slow frame can cause: a frame of 2 s counts as 0.25 s before
// scaling.
constexpr float MAX_FRAME_TIME = 0.25f;

/// Takes the entries numbered in `dead` (ascending) out of `list`, which is in ascending order too,
/// keeping the others in order; entries before the first dead one are not even read, and no entry
/// is followed to what it points at. Dropped entries are released in list order.
template <class T> void DropListed(std::vector<T>& list, const std::vector<std::uint64_t>& dead) {
    if (dead.empty())
        return;
    // With entries 3, 5, 8, 9 and dead 4, 5, 9 the scan begins at 5, drops it, moves 8 into its
    // place and drops 9, leaving 3, 8. Dead numbers that are not in the list, like 4, and repeated
    // ones are passed over.
    auto out = std::lower_bound(list.begin(), list.end(), dead.front(),
                                [](const T& entry, std::uint64_t order) { return entry.order < order; });
    auto next = dead.begin();
    for (auto it = out; it != list.end(); ++it) {
        while (next != dead.end() && *next < it->order)
            ++next;
        if (next != dead.end() && *next == it->order) {
            it->item = {};
            continue;
        }
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    list.erase(out, list.end());
}

} // namespace

Engine::Engine(std::uint64_t seed) : random(seed) {}

Engine::~Engine() {
    // Iterates over a copy because Destroy erases from roots.
    for (GameObject* root : std::vector<GameObject*>(roots))
        Destroy(*root);
    Teardown();
    // Modules go last and newest first: components tear down against them.
    while (!moduleOrder.empty()) {
        EngineModule* m = moduleOrder.back();
        moduleOrder.pop_back();
        for (auto it = modules.begin(); it != modules.end(); ++it)
            if (it->second.get() == m) {
                // Erasing inside the destructor body means the engine's own members still exist,
                // so a module's destructor can call back, as Routines does with RemoveHook.
                modules.erase(it);
                break;
            }
    }
}

// ---- frame loop ----

void Engine::SetTimeScale(float scale) {
    clock.timeScale = std::max(scale, 0.0f);
}

void Engine::Frame(float deltaTime) {
    clock.unscaledDeltaTime = std::clamp(deltaTime, 0.0f, MAX_FRAME_TIME);
    const float dt = clock.unscaledDeltaTime * clock.timeScale;
    clock.inFrame = true;
    // Summed in double so that many small frames do not drift from the time they add up to.
    elapsed += dt;
    clock.time = static_cast<float>(elapsed);
    accumulator += dt;

    // Components enabled since the last frame must be started first, or the fixed steps would pass
    // over them.
    RunStarts();
    // A small tolerance keeps 1/60 s frames from drifting a step late through float rounding.
    while (accumulator >= GameClock::FIXED_STEP - 1e-6f) {
        // Time left over is carried to later frames: two and a half steps' worth runs two steps
        // and keeps half. Because of the tolerance the remainder can fall slightly below zero.
        accumulator -= GameClock::FIXED_STEP;
        RunFixedStep();
    }

    // The fixed steps set deltaTime to their own length, so the frame's scaled time is put in
    // place only now, before anything that works per frame.
    clock.deltaTime = dt;
    RunHooks(Phase::Input);
    // Covers components created or enabled by the input hooks, so that they get their Update in
    // this same frame.
    RunStarts();
    ForEachUpdatable(updaters, [](Component& c) { c.Update(); });
    RunHooks(Phase::Timers);
    ForEachUpdatable(lateUpdaters, [](Component& c) { c.LateUpdate(); });
    RunHooks(Phase::Render);
    Teardown();
    RunHooks(Phase::FrameEnd);
    // Advances after the FrameEnd hooks, which still see this frame's number.
    ++clock.frameCount;
    clock.inFrame = false;
}

void Engine::RunFixedStep() {
    clock.inFixedStep = true;
    clock.deltaTime = GameClock::FIXED_STEP;
    ForEachUpdatable(fixedSteppers, [](Component& c) { c.FixedUpdate(); });
    RunHooks(Phase::FixedStep);
    ++fixedSteps;
    // Multiplying the step count avoids the rounding error that repeated addition would build up.
    // FixedUpdate and the hooks of this step still see the time from before it.
    clock.fixedTime = static_cast<float>(fixedSteps * static_cast<double>(GameClock::FIXED_STEP));
    clock.inFixedStep = false;
    // Objects made during the step start before the next one.
    RunStarts();
}

void Engine::RunHooks(Phase phase) {
    auto& list = hooks[static_cast<int>(phase)];
    // Index loop: a hook may add or remove hooks.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Runs a copy, because a hook that adds or removes hooks may move or destroy the stored
        // function while it executes.
        auto fn = list[i].fn;
        fn();
    }
}

void Engine::RunStarts() {
    // Starts may create objects whose starts join the queue; run until it is empty.
    while (!startQueue.empty()) {
        // Swapping leaves the queue empty for new entries, so a Start that enables other
        // components cannot disturb this loop.
        std::vector<Component*> batch;
        batch.swap(startQueue);
        for (Component* c : batch) {
            // Cleared even when Start is skipped, so that a component hidden before its start can
            // be queued again by Activate.
            c->startQueued = false;
            if (!c->IsAlive() || c->started || !c->IsActiveAndEnabled())
                continue;
            c->started = true;
            c->Start();
        }
    }
}

template <class F> void Engine::ForEachUpdatable(std::vector<Listed<Component*>>& list, F&& step) {
    // Components added during the loop are not stepped until they have started.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i].item;
        // Destroyed components stay in the list until Teardown, so they are still readable here
        // and have to be filtered out, also when an earlier component in this loop destroyed them.
        if (c->started && c->IsAlive() && c->enabled && c->owner->activeInHierarchy)
            step(*c);
    }
}

int Engine::AddHook(Phase phase, int order, std::function<void()> hook) {
    auto& list = hooks[static_cast<int>(phase)];
    const int id = nextHookId++;
    // upper_bound puts a hook after those of equal order, so equals run in the order they were
    // added: with orders 0, 0, 5 a new 0 lands at index 2.
    auto pos =
        std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(pos, Hook{id, order, std::move(hook)});
    return id;
}

// Ids are unique across phases, so each phase is searched; an unknown id changes nothing.
void Engine::RemoveHook(int id) {
    for (auto& list : hooks)
        list.erase(std::remove_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; }),
                   list.end());
}

// ---- objects ----

GameObject& Engine::CreateObject(std::string name, Transform* parent, bool active) {
    // The list entry and listedAs must carry the same number, because DropListed finds the object
    // by it at teardown.
    objects.push_back({std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))), made});
    GameObject& go = *objects.back().item;
    go.listedAs = made++;
    go.activeSelf = active;
    if (parent) {
        // Links and flag are set directly, without RefreshActive, so no callbacks run here. Under
        // a hidden parent the object is inactive even when active is true.
        go.transform.parent = parent;
        parent->children.push_back(&go.transform);
        go.activeInHierarchy = active && parent->Owner().activeInHierarchy;
    } else {
        roots.push_back(&go);
        go.activeInHierarchy = active;
    }
    return go;
}

// Expects the transform's parent to be already updated. It keeps roots equal to the objects
// without a parent, then refreshes visibility; a root counts as having an active parent.
void Engine::OnParentChanged(GameObject& object) {
    auto it = std::find(roots.begin(), roots.end(), &object);
    const Transform* parent = object.transform.parent;
    if (parent && it != roots.end())
        roots.erase(it);
    else if (!parent && it == roots.end())
        roots.push_back(&object);
    RefreshActive(object, parent ? parent->Owner().activeInHierarchy : true);
}

void Engine::Register(Component& component) {
    component.listedAs = made++;
    const Listed<Component*> entry{&component, component.listedAs};
    // Filed under the exact dynamic type, so the component must be fully constructed by now.
    // Search relies on each list holding a single type.
    componentsByType[typeid(component)].push_back(entry);
    if (component.frameSteps & Component::FIXED_STEP)
        fixedSteppers.push_back(entry);
    if (component.frameSteps & Component::FRAME_UPDATE)
        updaters.push_back(entry);
    if (component.frameSteps & Component::LATE_UPDATE)
        lateUpdaters.push_back(entry);
}

void Engine::Activate(Component& c) {
    // OnCreated also reaches a disabled component once its object is active; only the steps below
    // depend on the enabled flag.
    if (!c.created) {
        c.created = true;
        c.OnCreated();
    }
    // Checked after OnCreated, which may have destroyed, disabled or hidden the component.
    // enabledCalled keeps OnEnabled and OnDisabled strictly alternating.
    if (!c.IsAlive() || !c.IsActiveAndEnabled() || c.enabledCalled)
        return;
    c.enabledCalled = true;
    c.OnEnabled();
    // OnEnabled may have destroyed the component. Start is queued only until it has run once, so
    // enabling again later does not repeat it.
    if (c.IsAlive() && !c.started && !c.startQueued) {
        c.startQueued = true;
        startQueue.push_back(&c);
    }
}

void Engine::Deactivate(Component& c) {
    if (!c.enabledCalled)
        return;
    c.enabledCalled = false;
    c.OnDisabled();
}

void Engine::RefreshActive(GameObject& object, bool parentActive) {
    const bool now = parentActive && object.activeSelf && object.IsAlive();
    if (now != object.activeInHierarchy) {
        object.activeInHierarchy = now;
        // Index loop: a callback may add components to this object.
        for (std::size_t i = 0; i < object.components.size(); ++i) {
            Component& c = *object.components[i];
            if (!c.IsAlive())
                continue;
            if (now)
                Activate(c);
            else
                Deactivate(c);
        }
    }
    // Uses a copy because callbacks may change the children. An object whose own flag is off stays
    // hidden under a visible parent, and passes that on to its descendants.
    for (Transform* child : std::vector<Transform*>(object.transform.children))
        RefreshActive(child->Owner(), now);
}

void Engine::Destroy(GameObject& object) {
    // EndLife sets this flag on the whole subtree, so destroying a child after its parent does not
    // queue it a second time.
    if (object.destroyQueued)
        return;
    object.destroyQueued = true;
    // Disable first so components see a consistent object, then end every life in the subtree.
    RefreshActive(object, false);
    EndLife(object);
    object.transform.Detach();
    // Done after Detach, so that an entry OnParentChanged might add on detaching is removed too.
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    doomedObjects.push_back(&object);
}

void Engine::EndLife(GameObject& object) {
    object.destroyQueued = true;
    object.life.End();
    for (auto& c : object.components)
        c->life.End();
    for (Transform* child : object.transform.children)
        EndLife(child->Owner());
}

void Engine::Destroy(Component& component) {
    if (!component.IsAlive())
        return;
    Deactivate(component);
    component.life.End();
    // The owner keeps the dead component in its list until Teardown, so index loops over its
    // components stay valid.
    doomedComponents.push_back(&component);
}

void Engine::SurviveSceneLoad(GameObject& object) {
    // Only roots are examined by DestroySceneObjects, so the flag goes to the topmost ancestor and
    // the whole tree survives with it.
    GameObject* root = &object;
    while (root->transform.parent)
        root = &root->transform.parent->Owner();
    root->surviveSceneLoad = true;
}

void Engine::DestroySceneObjects() {
    for (GameObject* root : std::vector<GameObject*>(roots))
        if (!root->surviveSceneLoad)
            Destroy(*root);
}

void Engine::Search(bool (*castable)(Component*), bool includeInactive, bool first,
                    std::vector<Component*>& out) const {
    std::vector<const Listed<Component*>*> hits;
    for (const auto& [type, list] : componentsByType) {
        // One cast on the first entry decides for the whole list, as its entries share one exact
        // type.
        if (list.empty() || !castable(list.front().item))
            continue;
        for (const Listed<Component*>& entry : list) {
            // When only the first match is wanted, a list is left once its numbers pass the best
            // hit: with 7 found, a list 3, 9 yields 3 if that one qualifies, and otherwise stops
            // at 9.
            if (first && !hits.empty() && entry.order > hits.front()->order)
                break;
            const Component& c = *entry.item;
            if (!c.IsAlive() || !(includeInactive || c.Owner().ActiveInHierarchy()))
                continue;
            if (first) {
                hits.assign(1, &entry);
                break;
            }
            hits.push_back(&entry);
        }
    }
    // The type lists are visited in map order, so sorting by number restores the order of
    // attachment. Results are appended to out, which is not cleared.
    std::sort(hits.begin(), hits.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    for (const Listed<Component*>* hit : hits)
        out.push_back(hit->item);
}

void Engine::DropComponents(const std::vector<Component*>& dead) {
    std::vector<std::pair<std::type_index, std::uint64_t>> byType;
    std::vector<std::uint64_t> orders;
    for (const Component* c : dead) {
        // typeid reads the live object, so this must run before the components are freed.
        byType.emplace_back(typeid(*c), c->listedAs);
        orders.push_back(c->listedAs);
    }
    std::sort(orders.begin(), orders.end());
    for (auto* list : {&fixedSteppers, &updaters, &lateUpdaters})
        DropListed(*list, orders);
    // Sorting by type and then number gives one ascending run per type, as DropListed requires.
    std::sort(byType.begin(), byType.end());
    for (std::size_t k = 0; k < byType.size();) {
        const std::type_index type = byType[k].first;
        orders.clear();
        for (; k < byType.size() && byType[k].first == type; ++k)
            orders.push_back(byType[k].second);
        DropListed(componentsByType.at(type), orders);
    }
}

void Engine::Teardown() {
    // A nested call from OnDestroyed returns here; the outer loop picks up whatever was queued
    // meanwhile.
    if (tearingDown)
        return;
    tearingDown = true;
    // OnDestroyed may destroy more objects; loop until nothing is left to tear down.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        std::vector<GameObject*> doomed;
        doomed.swap(doomedObjects);
        std::vector<Component*> lone;
        lone.swap(doomedComponents);

        std::vector<GameObject*> subtree;
        // Parents are collected before their children, so OnDestroyed runs from the top down.
        std::function<void(GameObject&)> collect = [&](GameObject& go) {
            subtree.push_back(&go);
            for (Transform* child : go.transform.children)
                collect(child->Owner());
        };
        for (GameObject* go : doomed)
            collect(*go);

        auto finish = [](Component& c) {
            // Components that never got OnCreated get no OnDestroyed. Clearing the flag first also
            // prevents a second call for a component that was destroyed by itself and again with
            // its object.
            if (c.created) {
                c.created = false;
                c.OnDestroyed();
            }
        };
        for (Component* c : lone)
            finish(*c);
        for (GameObject* go : subtree) {
            go->tornDown = true;
            // Index loop, as OnDestroyed may add components to the object.
            for (std::size_t i = 0; i < go->components.size(); ++i)
                finish(*go->components[i]);
        }

        // A torn-down object's components all go with it, whatever their state.
        std::vector<Component*> dead(lone);
        std::vector<std::uint64_t> deadObjects;
        for (GameObject* go : subtree) {
            deadObjects.push_back(go->listedAs);
            for (const auto& c : go->components)
                dead.push_back(c.get());
        }
        std::sort(deadObjects.begin(), deadObjects.end());
        DropComponents(dead);
        auto isDead = [](Component* c) { return !c->IsAlive(); };
        // Must happen while the dead components still exist, since the test reads them and
        // RunStarts would later follow the pointers.
        startQueue.erase(std::remove_if(startQueue.begin(), startQueue.end(), isDead), startQueue.end());

        for (Component* c : lone) {
            // Components of a torn-down object are freed together with it below.
            if (c->owner->tornDown)
                continue;
            auto& list = c->owner->components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                       list.end());
        }
        // Children die with the root; only the object list owns memory.
        for (GameObject* go : subtree)
            go->transform.children.clear();
        // Frees the objects, and comes last because the steps above still read them and their
        // components.
        DropListed(objects, deadObjects);
    }
    tearingDown = false;
}

} // namespace wb
