#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

/// At start, makes its element as large as fits inside `_canvasRect` with its shape kept: by scale
/// or by size.
class RectangleFitter : public wb::Component {
public:
    enum class Type { Size = 0, Scale = 1 };

    RectangleFitter() { SetFrameSteps(0); }

    Type _type = Type::Size;
    wb::Handle<wb::RectTransform> _canvasRect;

protected:
    void Start() override;
};
