/*
 * Copies a template, parents the copy and optionally resets its local placement. The resets come
 * after the parenting, which rewrites local values to keep the world placement.
 */
#include "ui/GameObjectHelper.h"

#include "platform/resources/Resources.h"

wb::GameObject* GameObjectHelper::Instantiate(wb::Engine& engine, const wb::Template& prefab,
                                              wb::Transform* root, bool zeroPos, bool oneScale) {
    wb::GameObject* copy = engine.Module<wb::Resources>().Instantiate(prefab);
    if (!copy)
        return nullptr;
    wb::Transform& tr = copy->GetTransform();
    tr.SetParent(root, true);
    if (zeroPos)
        tr.SetLocalPosition(glm::vec3(0.0f));
    if (oneScale)
        tr.SetLocalScale(glm::vec3(1.0f));
    return copy;
}
