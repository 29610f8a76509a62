#pragma once
#include "platform/scene/Component.h"

/// One level star of an upgrade card.
class StarIcon final : public wb::Component {
public:
    /// Shows or hides the star's filled inside.
    void SetEnable(bool flag) {
        if (wb::GameObject* inside = startInside.Get())
            inside->SetActive(flag);
    }

    /// The star's filled inside.
    wb::Handle<wb::GameObject> startInside;
};
