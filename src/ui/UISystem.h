#pragma once
#include "base/IUISystem.h"
#include "base/MonoSingleton.h"

#include <string>
#include <vector>

/// The popup service: a single-instance component on the "Startup" object. It keeps, in opening
/// order, one pair (id, object) per popup it opened; a popup that closes itself leaves its pair
/// behind until ClosePopup or CloseAllOpenedPopups removes it.
class UISystem : public MonoSingleton<UISystem>, public IUISystem {
public:
    using IUISystem::OpenPopup;

    PopupEvent& EventPopupOpened() override { return eventPopupOpened; }
    PopupEvent& EventPopupClosed() override { return eventPopupClosed; }
    wb::Transform* GetStaticPoputsRoot() const override { return staticPopupsRoot.Get(); }
    std::vector<BasePopup*> GetOpenedPopups() const override;
    void SetStaticPopupsRoot(wb::Transform* tr) override { staticPopupsRoot = tr; }
    wb::Transform* GetLayerTransform(UISystemLayer layer) const override;

    BasePopup* OpenPopup(const std::string& id, const PopupArgs& args) override;
    BasePopup* OpenPopup(const std::string& id, wb::Transform* root, const PopupArgs& args) override;
    BasePopup* OpenPopup(const std::string& id, UISystemLayer layer, const PopupArgs& args) override;
    void ClosePopup(const std::string& id, wb::GameObject* popup) override;
    void CloseAllOpenedPopups() override;
    BasePopup* OpenPopup2(const std::string& id, const PopupArgs& args) override;

    /// One transform per layer, indexed by UISystemLayer value (scene data).
    std::vector<wb::Handle<wb::Transform>> trLayers;
    /// Index into trLayers of the default layer; -1 for none.
    int defaultLayerIndex = -1;
    /// Parent of popups of layer Unknown, and first parent of every popup opened by id alone.
    wb::Handle<wb::Transform> staticPopupsRoot;

protected:
    void Start() override;

private:
    struct OpenedPopup {
        std::string id;
        wb::Handle<wb::GameObject> popup;
    };

    /// trLayers[index], or none when the table has no such entry.
    [[nodiscard]] wb::Transform* Layer(int index) const;

    PopupEvent eventPopupOpened;
    PopupEvent eventPopupClosed;
    std::vector<OpenedPopup> popups;
};
