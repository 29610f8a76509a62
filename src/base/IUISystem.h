#pragma once
#include "base/UISystemLayer.h"
#include "platform/core/Event.h"

#include <string>
#include <variant>
#include <vector>

namespace wb {
class GameObject;
class Transform;
} // namespace wb

class BasePopup;

/// One popup argument: popups state in their Setup what they expect.
using PopupArg = std::variant<int, float, std::string, wb::GameObject*>;
using PopupArgs = std::vector<PopupArg>;

/// The popup service: opens copies of popup templates by resource path (their id) under the interface
/// layers, records them and announces openings and closings.
class IUISystem {
public:
    /// Handlers receive the popup's id and its scene object.
    using PopupEvent = wb::Event<const std::string&, wb::GameObject*>;

    virtual ~IUISystem() = default;

    /// Raised after a popup was opened and recorded.
    virtual PopupEvent& EventPopupOpened() = 0;
    /// Raised when ClosePopup closes a recorded popup.
    virtual PopupEvent& EventPopupClosed() = 0;
    virtual wb::Transform* GetStaticPoputsRoot() const = 0;
    /// The popup of every recorded pair whose object still exists, in opening order.
    virtual std::vector<BasePopup*> GetOpenedPopups() const = 0;
    virtual void SetStaticPopupsRoot(wb::Transform* tr) = 0;
    /// The static popups root for `Unknown`, else the layer's transform.
    virtual wb::Transform* GetLayerTransform(UISystemLayer layer) const = 0;

    /// Opens under the static root (or the first canvas), then moves the popup under its own layer.
    /// None when there is no template at `id`.
    virtual BasePopup* OpenPopup(const std::string& id, const PopupArgs& args) = 0;
    /// Opens under `root`: copy, Setup(args), record, announce.
    virtual BasePopup* OpenPopup(const std::string& id, wb::Transform* root, const PopupArgs& args) = 0;
    virtual BasePopup* OpenPopup(const std::string& id, UISystemLayer layer, const PopupArgs& args) = 0;
    /// Closes one recorded popup: announces it, forgets the pair and destroys the object.
    virtual void ClosePopup(const std::string& id, wb::GameObject* popup) = 0;
    virtual void CloseAllOpenedPopups() = 0;
    /// Opens under the default layer.
    virtual BasePopup* OpenPopup2(const std::string& id, const PopupArgs& args) = 0;

    /// Opening by id alone for a caller that expects the popup class T: `OpenPopup<WaveTitlePopup>(id,
    /// args)`. None when there is no template or its popup is not a T.
    template <class T> T* OpenPopup(const std::string& id, const PopupArgs& args) {
        return dynamic_cast<T*>(OpenPopup(id, args));
    }
};
