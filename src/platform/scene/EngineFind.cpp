/*
 * Looks up game objects by tag or name, depth first from each root in list order. One template
 * stops at the first match, the other visits every object it reaches; both leave out a dead or
 * inactive object with everything below it.
 */
#include "platform/scene/Engine.h"

namespace wb {

namespace {
template <class F> GameObject* Walk(GameObject& go, F& match) {
    if (!go.IsAlive() || !go.ActiveInHierarchy())
        return nullptr;
    // Parent before children: if A and its child B both match, A is returned.
    if (match(go))
        return &go;
    for (Transform* child : go.GetTransform().Children())
        if (GameObject* found = Walk(child->Owner(), match))
            return found;
    return nullptr;
}

template <class F> void WalkAll(GameObject& go, F& visit) {
    if (!go.IsAlive() || !go.ActiveInHierarchy())
        return;
    visit(go);
    for (Transform* child : go.GetTransform().Children())
        WalkAll(child->Owner(), visit);
}
} // namespace

GameObject* Engine::FindWithTag(const std::string& tag) const {
    auto match = [&](GameObject& go) { return go.Tag() == tag; };
    for (GameObject* root : roots)
        if (GameObject* found = Walk(*root, match))
            return found;
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    auto visit = [&](GameObject& go) {
        if (go.Tag() == tag)
            out.push_back(&go);
    };
    // The same visitor serves all roots, so matches gather in one list, parents ahead of their
    // children.
    for (GameObject* root : roots)
        WalkAll(*root, visit);
    return out;
}

GameObject* Engine::Find(const std::string& name) const {
    auto match = [&](GameObject& go) { return go.Name() == name; };
    for (GameObject* root : roots)
        if (GameObject* found = Walk(*root, match))
            return found;
    return nullptr;
}

} // namespace wb
