#pragma once
#include "base/IUISystem.h"
#include "base/UISystemLayer.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// Base of every popup: set up once by the popup service right after its copy is made, destroyed
/// when it closes.
class BasePopup : public wb::Component {
public:
    /// Operation name of the close button and of self-closing timers.
    static constexpr const char* CLOSE_OPERATION = "OnPressedClosePopup";

    /// Reads the arguments the popup class expects; nothing in the base.
    virtual void Setup(const PopupArgs& args);
    /// Raises OnClose, then destroys the popup's object. The popup service's record of it stays.
    virtual void OnPressedClosePopup();
    [[nodiscard]] UISystemLayer Layer() const { return layer; }

    /// Raised when the popup closes itself.
    wb::Event<> OnClose;
    /// The layer the popup is placed under (template data).
    UISystemLayer layer = UISystemLayer::Unknown;
};
