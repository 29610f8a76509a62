/*
 * Keeps copies in a list where the active flag alone tells whether one is in use. Get makes sure
 * the cache exists, then scans from the cursor for an inactive copy, refills places whose copy was
 * destroyed, and grows the list when nothing is free. Callers return a copy by deactivating it, or
 * all at once through ReleaseAll. Create only builds a copy; storing it in the list is left to its
 * callers.
 */
#include "toolkit/scene/GameObjectPool.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace {

void SetLayer(wb::GameObject& object, int layer) {
    for (wb::MeshRenderer* r : object.GetComponents<wb::MeshRenderer>())
        r->SetLayer(layer);
}

// An object without a mesh renderer counts as layer 0.
int LayerOf(const wb::GameObject& object) {
    const auto* r = object.GetComponent<wb::MeshRenderer>();
    return r ? r->Layer() : 0;
}

} // namespace

void GameObjectPool::Initialize() {
    if (_initialized)
        return;
    _initialized = true;
    // A negative cache count is treated as zero. Places that already exist count toward the total,
    // and only empty ones are filled.
    const std::size_t count = std::max(_items.size(), static_cast<std::size_t>(std::max(_cacheCount, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= _items.size())
            _items.emplace_back(Create());
        else if (!_items[i])
            _items[i] = Create();
    }
    // Create returns shown copies, so they are hidden here; otherwise Get would take them for
    // copies in use.
    ReleaseAll();
}

void GameObjectPool::ReleaseAll() {
    // The next scan starts at the front, so copies go out in list order again.
    cursor = 0;
    for (auto& item : _items)
        if (wb::GameObject* o = item.Get()) {
            o->SetActive(false);
            if (wb::Transform* root = _root.Get())
                o->GetTransform().SetParent(root, false);
        }
}

wb::GameObject* GameObjectPool::Get() {
    Initialize();
    // The scan starts after the copy handed out last and wraps round: copies come back in about
    // the order they went out, so the next free one is mostly the first looked at.
    const std::size_t count = _items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // The cursor may equal the count after the last copy went out; the remainder brings it
        // back to the front. With 3 copies and cursor 2 the order is 2, 0, 1.
        const std::size_t i = (cursor + k) % count;
        wb::Handle<wb::GameObject>& item = _items[i];
        wb::GameObject* o = item.Get();
        if (!o) {
            item = Create();
            // The object's own flag is tested, so a copy under a hidden parent still counts as in
            // use.
            o = item.Get();
        } else if (o->ActiveSelf()) {
            continue;
        } else {
            o->SetActive(true);
        }
        cursor = i + 1;
        return o;
    }
    wb::GameObject* created = Create();
    if (created) {
        _items.emplace_back(created);
        // The new copy sits at the end and is in use, so the next scan starts with the first
        // copies.
        cursor = 0;
    }
    return created;
}

wb::GameObject* GameObjectPool::Get(wb::Transform* parent) {
    wb::GameObject* o = Get();
    if (o)
        o->GetTransform().SetParent(parent, false);
    return o;
}

wb::GameObject* GameObjectPool::Create() {
    const wb::Template* prefab = Prefab();
    if (!prefab) {
        wb::log::Error("GameObjectPool {0}: no template to copy at \"{1}\"", Owner().Name(), _prefab.path);
        return nullptr;
    }
    wb::Transform* root = _root.Get();
    wb::GameObject* copy = GetEngine().Module<wb::Resources>().Instantiate(*prefab, root);
    if (!copy)
        return nullptr;
    // Only Root changes the layer; None and Prefab both leave the one the copy came with.
    if (root && _layer == PoolLayerType::Root)
        SetLayer(*copy, LayerOf(root->Owner()));
    // The copy already carries the template's own layer, rotation and scale.
    wb::Transform& t = copy->GetTransform();
    t.SetLocalPosition(glm::vec3(0.0f));
    if (!_prefabRotate)
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!_prefabScale)
        t.SetLocalScale(glm::vec3(1.0f));
    copy->SetActive(true);
    return copy;
}
