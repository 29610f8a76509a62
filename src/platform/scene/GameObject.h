#pragma once
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace wb {

class Component;

/// A named, tagged node of the scene with a transform and components.
/// Created and destroyed only through the `Engine`.
class GameObject final : public Object {
public:
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    [[nodiscard]] const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    [[nodiscard]] bool CompareTag(const std::string& t) const { return tag == t; }

    [[nodiscard]] Transform& GetTransform() { return transform; }
    [[nodiscard]] const Transform& GetTransform() const { return transform; }
    [[nodiscard]] Engine& GetEngine() const { return *engine; }

    /// The object's own active flag.
    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    /// Active when it and every parent are active.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Shows or hides the object and its children (components are enabled/disabled in the hierarchy).
    void SetActive(bool active);

    /// Adds a component of type T constructed from `args`.
    template <class T, class... A> T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// Adds an already built component (the registry builds them by type name).
    Component& Attach(std::unique_ptr<Component> component);

    /// First live component of type T on this object, or nullptr.
    template <class T> [[nodiscard]] T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(*c))
                return t;
        return nullptr;
    }
    /// Every live component of type T on this object.
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(*c))
                out.push_back(t);
        return out;
    }
    /// First live component of type T on this object or below it (depth first; inactive children when
    /// `includeInactive`).
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy)
            if (T* t = GetComponent<T>())
                return t;
        for (Transform* child : transform.Children())
            if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    ~GameObject() override;

private:
    friend class Engine;
    GameObject(Engine& engine, std::string name);
    static bool IsLive(const Component& c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy)
            for (T* t : GetComponents<T>())
                out.push_back(t);
        for (Transform* child : transform.Children())
            child->Owner().CollectInChildren(out, includeInactive);
    }

    Engine* engine;
    std::string name;
    // On a cache line of its own (right after the name, without a gap), so reading or setting a pose
    // touches one line.
    alignas(64) Transform transform;
    std::string tag = "Untagged";
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool surviveSceneLoad = false;
    bool destroyQueued = false;
    bool tornDown = false;
    std::uint64_t listedAs = 0; ///< the engine's creation count when made
};

} // namespace wb
