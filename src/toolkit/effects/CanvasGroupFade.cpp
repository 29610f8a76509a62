/*
 * Builds an alpha tween without playing it; that is left to the caller. Getter and setter each
 * copy the handle, so once the group is gone reads give 0 and writes are dropped.
 */
#include "toolkit/effects/CanvasGroupFade.h"

namespace effects {

wb::tween::Tween FadeAlpha(wb::CanvasGroup& group, float to, wb::tween::TweenSettings settings) {
    const wb::Handle<wb::CanvasGroup> g(&group);
    return wb::tween::Tween::To([g] { return g ? g->alpha : 0.0f; },
                                [g](float a) {
                                    if (g)
                                        g->alpha = a;
                                },
                                to, std::move(settings));
}

} // namespace effects
