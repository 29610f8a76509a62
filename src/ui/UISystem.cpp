#include "ui/UISystem.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "toolkit/scene/GameObjectHelper.h"
#include "ui/BasePopup.h"

#include <algorithm>
#include <filesystem>

namespace {

/// The template of a popup id, or none when no file holds one (checked first, so that a missing
/// popup is reported once, as a warning).
const wb::Template* PopupTemplate(wb::Engine& engine, const std::string& id) {
    auto& resources = engine.Module<wb::Resources>();
    const auto file = resources.Assets().Resolve("Resources/" + id + ".json");
    if (!file || !std::filesystem::is_regular_file(*file))
        return nullptr;
    return resources.Load(id);
}

} // namespace

void UISystem::Start() {
    if (defaultLayerIndex != -1)
        staticPopupsRoot = Layer(defaultLayerIndex);
}

wb::Transform* UISystem::Layer(int index) const {
    if (index < 0 || index >= static_cast<int>(trLayers.size()))
        return nullptr;
    return trLayers[static_cast<std::size_t>(index)].Get();
}

wb::Transform* UISystem::GetLayerTransform(UISystemLayer layer) const {
    return layer == UISystemLayer::Unknown ? staticPopupsRoot.Get() : Layer(static_cast<int>(layer));
}

std::vector<BasePopup*> UISystem::GetOpenedPopups() const {
    std::vector<BasePopup*> opened;
    for (const OpenedPopup& pair : popups)
        if (wb::GameObject* object = pair.popup.Get())
            if (auto* popup = object->GetComponent<BasePopup>())
                opened.push_back(popup);
    return opened;
}

BasePopup* UISystem::OpenPopup(const std::string& id, wb::Transform* root, const PopupArgs& args) {
    const wb::Template* prefab = PopupTemplate(GetEngine(), id);
    if (!prefab) {
        wb::log::Warning("UISystem: Cannot find popup with id = " + id);
        return nullptr;
    }
    // The copy keeps the template's rectangle size: copies are made from the template's values and
    // parenting does not resize them.
    wb::GameObject* copy = GameObjectHelper::Instantiate(GetEngine(), *prefab, root, true, true);
    auto* popup = copy ? copy->GetComponent<BasePopup>() : nullptr;
    if (!popup) {
        wb::log::Warning("UISystem: popup with id = " + id + " has no popup component");
        if (copy)
            GetEngine().Destroy(*copy);
        return nullptr;
    }
    popup->Setup(args);
    popups.push_back({id, copy});
    eventPopupOpened.Invoke(id, copy);
    return popup;
}

BasePopup* UISystem::OpenPopup(const std::string& id, const PopupArgs& args) {
    wb::Transform* root = staticPopupsRoot.Get();
    if (!root)
        if (auto* canvas = GetEngine().FindComponent<wb::Canvas>())
            root = &canvas->GetTransform();
    BasePopup* popup = OpenPopup(id, root, args);
    if (popup && popup->IsAlive())
        popup->GetTransform().SetParent(GetLayerTransform(popup->Layer()), true);
    return popup;
}

BasePopup* UISystem::OpenPopup(const std::string& id, UISystemLayer layer, const PopupArgs& args) {
    return OpenPopup(id, GetLayerTransform(layer), args);
}

BasePopup* UISystem::OpenPopup2(const std::string& id, const PopupArgs& args) {
    return OpenPopup(id, defaultLayerIndex == -1 ? staticPopupsRoot.Get() : Layer(defaultLayerIndex), args);
}

void UISystem::ClosePopup(const std::string& id, wb::GameObject* popup) {
    // A popup that closed itself is gone; its pair matches a gone object, and its event carries none.
    const auto matches = [&](const OpenedPopup& p) { return p.id == id && p.popup.Get() == popup; };
    if (std::none_of(popups.begin(), popups.end(), matches)) {
        wb::log::Warning("UISYSTEM : There is no {0} with this id {1}", popup ? popup->Name() : "null", id);
        return;
    }
    const wb::Handle<wb::GameObject> object(popup);
    eventPopupClosed.Invoke(id, popup);
    // Looked up again: a handler may have changed the list.
    if (auto pair = std::find_if(popups.begin(), popups.end(), matches); pair != popups.end())
        popups.erase(pair);
    if (object)
        GetEngine().Destroy(*object);
}

void UISystem::CloseAllOpenedPopups() {
    const std::vector<OpenedPopup> snapshot = popups;
    for (const OpenedPopup& pair : snapshot)
        ClosePopup(pair.id, pair.popup.Get());
}
