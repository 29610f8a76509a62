/*
 * Fires the animator's shake trigger unless a stored preference forbids it.
 */
#include "toolkit/scene/CameraShake.h"

#include "platform/prefs/PreferencesModule.h"

void CameraShake::ShakeCamera() {
    // A missing module, store or value lets the shake through.
    if (!preferenceKey.empty())
        if (const auto* prefs = GetEngine().FindModule<wb::PreferencesModule>())
            if (const wb::Preferences* store = prefs->Store(); store && store->GetInt(preferenceKey, 1) == 0)
                return;
    if (wb::Animator* animator = CamerShakeAnimator.Get())
        animator->SetTrigger(TRIGGER);
}
