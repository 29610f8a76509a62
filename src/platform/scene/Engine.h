#pragma once
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace wb {

/// Points of the frame where engine modules (physics, routines, streams, rendering) run.
enum class Phase {
    FixedStep, ///< after the components' fixed steps, once per step (physics, then contact notices)
    Input,     ///< before the frame updates
    Timers,    ///< after the frame updates: routines, delayed calls, timer streams, main-thread queues
    Render,    ///< after the late updates
    FrameEnd,  ///< after destroyed objects are torn down (scene loads)
};

/// A per-engine service of the platform (physics world, routine scheduler, renderer...).
/// Built on first use by `Engine::Module<T>()` with the engine as its only argument.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

/// The world of game objects and the frame loop that drives their components.
/// One frame: fixed steps (components, then FixedStep hooks) while the accumulator holds a step;
/// Input hooks; starts, then frame updates; Timers hooks; late updates; Render hooks;
/// teardown of destroyed objects; FrameEnd hooks.
class Engine {
public:
    explicit Engine(std::uint64_t seed = std::random_device{}());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] const GameClock& Clock() const { return clock; }
    [[nodiscard]] Random& Rng() { return random; }

    /// Runs one frame of `deltaTime` real seconds (clamped to 0.25 s so a stall cannot flood fixed
    /// steps), which advance the game by `deltaTime` × the time scale.
    void Frame(float deltaTime);
    /// Game seconds per real second from the next frame on; 0 pauses the game's time, steps and
    /// timers while input and the interface go on. Negative values read as 0.
    void SetTimeScale(float scale);

    /// New object under `parent` (a root when null), active unless `active` is false.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);
    /// Ends the object's life now (handles read as gone, components are disabled) and tears it down
    /// with its children and components at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    /// Keeps a root object (and its children) across scene loads.
    void SurviveSceneLoad(GameObject& object);
    /// Destroys every root object not marked to survive scene loads.
    void DestroySceneObjects();

    [[nodiscard]] const std::vector<GameObject*>& Roots() const { return roots; }
    /// First active object with the tag, or nullptr.
    [[nodiscard]] GameObject* FindWithTag(const std::string& tag) const;
    [[nodiscard]] std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    /// First active root-or-descendant object with the name, or nullptr.
    [[nodiscard]] GameObject* Find(const std::string& name) const;
    /// First live component of type T (on active objects unless `includeInactive`), in creation order.
    template <class T> [[nodiscard]] T* FindComponent(bool includeInactive = false) const {
        std::vector<Component*> found;
        Search(&Castable<T>, includeInactive, true, found);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    template <class T> [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<Component*> found;
        Search(&Castable<T>, includeInactive, false, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found)
            out.push_back(dynamic_cast<T*>(c));
        return out;
    }

    /// The engine's module of type T, built on first use.
    template <class T> T& Module() {
        auto it = modules.find(typeid(T));
        if (it != modules.end())
            return static_cast<T&>(*it->second);
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        modules.emplace(typeid(T), std::move(module));
        moduleOrder.push_back(&ref);
        return ref;
    }
    template <class T> [[nodiscard]] T* FindModule() const {
        auto it = modules.find(typeid(T));
        return it == modules.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// Calls `hook` at `phase` every frame (or step); lower `order` runs first. Returns an id for RemoveHook.
    int AddHook(Phase phase, int order, std::function<void()> hook);
    void RemoveHook(int id);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
    };
    /// An entry of a list kept in the order things were made, with its place in that order: teardown
    /// finds the dead by their numbers instead of reading every live entry, which a big scene does
    /// not hold in cache.
    template <class P> struct Listed {
        P item;
        std::uint64_t order;
    };

    template <class T> static bool Castable(Component* c) { return dynamic_cast<T*>(c) != nullptr; }
    /// The live components (on active objects unless `includeInactive`) of the types `castable`
    /// accepts, in creation order; only the first when `first`. Types are asked once each, not
    /// every component: a horde holds many of a few kinds.
    void Search(bool (*castable)(Component*), bool includeInactive, bool first,
                std::vector<Component*>& out) const;
    void RunFixedStep();
    void RunHooks(Phase phase);
    void RunStarts();
    template <class F> void ForEachUpdatable(std::vector<Listed<Component*>>& list, F&& step);
    void Teardown();
    /// Takes the components out of the engine's lists (not off their objects).
    void DropComponents(const std::vector<Component*>& dead);

    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void RefreshActive(GameObject& object, bool parentActive);
    void EndLife(GameObject& object);
    void OnParentChanged(GameObject& object);

    GameClock clock;
    Random random;
    float accumulator = 0.0f;
    double elapsed = 0.0;
    long fixedSteps = 0;
    std::vector<Listed<std::unique_ptr<GameObject>>> objects;
    std::vector<GameObject*> roots;
    /// Components by their own type, each list in creation order.
    std::unordered_map<std::type_index, std::vector<Listed<Component*>>> componentsByType;
    // The components that take each per-step callback, in creation order.
    std::vector<Listed<Component*>> fixedSteppers;
    std::vector<Listed<Component*>> updaters;
    std::vector<Listed<Component*>> lateUpdaters;
    std::uint64_t made = 0; ///< objects and components made so far
    std::vector<Component*> startQueue;
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules;
    std::vector<EngineModule*> moduleOrder;
    std::vector<Hook> hooks[5];
    int nextHookId = 1;
    bool tearingDown = false;
};

} // namespace wb
