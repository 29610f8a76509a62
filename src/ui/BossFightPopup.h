#pragma once
#include "base/IStartup.h"
#include "platform/di/Service.h"
#include "platform/ui/Text.h"
#include "ui/BasePopup.h"

/// The notice at the start of the boss fight, for two seconds; the fight runs behind it.
class BossFightPopup : public BasePopup {
public:
    static constexpr float SHOW_SECONDS = 2.0f;

    /// Takes no arguments.
    void Setup(const PopupArgs& args) override;

    /// Injected; not used.
    wb::Service<IStartup> startup;
    /// The caption; its text comes with the template.
    wb::Handle<wb::Text> waveTitle;
};
