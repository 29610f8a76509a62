/*
 * Plays a list of pictures in a loop on the Image of its object, with a repeating timed call that
 * moves one frame on.
 */
#include "toolkit/images/Sprite2DSimpleAnimator.h"

#include "platform/routine/Routines.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiModule.h"
#include "toolkit/images/ImageHelper.h"

void Sprite2DSimpleAnimator::Start() {
    if (frames.empty())
        return;
    myImage = Owner().GetComponent<wb::Image>();
    IncFrame();
    // Without a rate the first frame stays.
    if (fps > 0.0f)
        GetEngine().Module<wb::Routines>().Invoke(*this, "IncFrame", 1.0f / fps, 1.0f / fps);
}

void Sprite2DSimpleAnimator::IncFrame() {
    if (frames.empty())
        return;
    // Wraps after the last entry: three frames run 0, 1, 2, 0.
    frameCounter = frameCounter + 1 >= static_cast<int>(frames.size()) ? 0 : frameCounter + 1;
    wb::Image* image = myImage.Get();
    if (!image)
        return;
    // A frame without a readable picture leaves the previous one showing.
    if (auto picture = frames[static_cast<std::size_t>(frameCounter)].Get(GetEngine()))
        ShowSprite(*image, ImageHelper::CreateSprite(GetEngine().Module<wb::UiModule>(), *picture, 100.0f),
                   true);
}
