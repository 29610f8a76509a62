#pragma once
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {
namespace ui {
class QuadSink;
}

/// Something drawn in the rectangle of its object (which needs a RectTransform). Graphics are drawn
/// in hierarchy order: parents under children, earlier siblings under later ones.
class Graphic : public Component {
public:
    /// Multiplies the picture (a plain rectangle shows this colour).
    Color color;
    /// Takes pointer presses, and so hides what lies under it from them.
    bool raycastTarget = true;

protected:
    friend class UiModule;
    /// Appends this graphic's quads; the sink already knows the rectangle, colour and clip.
    virtual void Emit(ui::QuadSink& sink) = 0;

    /// Set at each layout by the button or slider that uses this graphic (pressed, disabled).
    Color tint;
};

} // namespace wb
