#pragma once
#include "base/IStartup.h"
#include "platform/di/Service.h"
#include "platform/ui/Text.h"
#include "ui/BasePopup.h"

/// The notice at the start of every wave: "Wave 5/12" for two seconds; reports the wave start.
class WaveTitlePopup : public BasePopup {
public:
    /// How long the notice stays (s).
    static constexpr float SHOW_SECONDS = 2.0f;

    /// args[0]: the wave index (from 0); args[1]: the number of waves.
    void Setup(const PopupArgs& args) override;

    /// Injected; not used.
    wb::Service<IStartup> startup;
    wb::Handle<wb::Text> waveTitle;
};
