#pragma once
#include <string>
#include <variant>
#include <vector>

namespace wb {
class GameObject;
}

class BasePopup;

/// One popup argument: popups state in their Setup what they expect.
using PopupArg = std::variant<int, float, std::string, wb::GameObject*>;
using PopupArgs = std::vector<PopupArg>;

/// The popup service. Declared here with what the player logic needs; the popup system completes it.
class IUISystem {
public:
    virtual ~IUISystem() = default;

    /// Opens the popup template at resource path `id` with `args`; none when there is no such template.
    virtual BasePopup* OpenPopup(const std::string& id, const PopupArgs& args) = 0;
};
