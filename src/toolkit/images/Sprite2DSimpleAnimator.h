#pragma once
#include "platform/scene/Component.h"
#include "toolkit/images/PictureRef.h"

#include <vector>

namespace wb {
class Image;
}

/// Flips the image of its object through `frames`, `fps` times a second, round and round.
class Sprite2DSimpleAnimator : public wb::Component {
public:
    Sprite2DSimpleAnimator() { SetFrameSteps(0); }

    std::vector<PictureRef> frames;
    float fps = 0.0f;
    /// The frame shown; -1 before the first.
    int frameCounter = -1;

    /// Shows the next frame (after the last, the first) at its native size.
    void IncFrame();

protected:
    void Start() override;

private:
    wb::Handle<wb::Image> myImage;
};
