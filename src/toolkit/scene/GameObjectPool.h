#pragma once
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

#include <vector>

/// Copies of one template kept for reuse: Get hands out an inactive copy (making one when all are
/// in use), ReleaseAll takes every copy back. A copy destroyed from outside is replaced when its
/// place comes up. Get looks on from the copy it handed out last, so a fresh pool hands its copies
/// out in order.
class GameObjectPool : public wb::Component {
public:
    /// Where the copies' layer comes from. The layer of an object is that of its mesh renderers.
    enum class PoolLayerType { None = 0, Prefab = 1, Root = 2 };

    GameObjectPool() { SetFrameSteps(0); }

    /// Holds the copies that are not in use.
    wb::Handle<wb::Transform> _root;
    wb::TemplateRef _prefab;
    /// Copies made at the start.
    int _cacheCount = 0;
    PoolLayerType _layer = PoolLayerType::Root;
    /// Copies keep the template's scale (else one) and rotation (else none).
    bool _prefabScale = false;
    bool _prefabRotate = false;

    [[nodiscard]] wb::Transform* Root() const { return _root.Get(); }
    [[nodiscard]] const wb::Template* Prefab() const { return _prefab.Get(GetEngine()); }
    [[nodiscard]] const std::vector<wb::Handle<wb::GameObject>>& Items() const { return _items; }

    /// An inactive copy, shown (the next one after the copy handed out last); a new one when every copy
    /// is in use. Null when the template cannot be copied.
    virtual wb::GameObject* Get();
    /// Get, put under `parent`.
    virtual wb::GameObject* Get(wb::Transform* parent);
    /// Hides every copy and puts it back under the root.
    virtual void ReleaseAll();
    /// A new copy under the root, shown.
    virtual wb::GameObject* Create();

    /// The component T on the object Get hands out.
    template <class T> T* Get() {
        wb::GameObject* o = Get();
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T> T* Get(wb::Transform* parent) {
        wb::GameObject* o = Get(parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

protected:
    void Start() override { Initialize(); }
    /// Makes the cached copies, once.
    virtual void Initialize();

private:
    std::vector<wb::Handle<wb::GameObject>> _items;
    bool _initialized = false;
    std::size_t cursor = 0; // where the next scan starts
};
