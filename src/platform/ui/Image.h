#pragma once
#include "platform/ui/Graphic.h"

#include <string>

namespace wb {

/// A rectangle of colour, or a sprite tinted by the colour.
class Image : public Graphic {
public:
    /// A built-in sprite ("RoundedRect", "Circle"), one added with UiModule::AddSprite, or empty for a plain
    /// rectangle.
    std::string sprite;
    /// Share of the width shown, from the left edge, in [0, 1] (bars).
    float fillAmount = 1.0f;
    /// Canvas units per sprite pixel on the nine-slice border (2 doubles the rounded corners).
    float borderScale = 1.0f;

protected:
    void Emit(ui::QuadSink& sink) override;
};

} // namespace wb
