#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

/// Shows the player's records (best survival time, most kills, highest wave) each time it is shown.
class RecordsView : public wb::Component {
public:
    wb::Handle<wb::Text> bestTimeValue;
    wb::Handle<wb::Text> mostKillsValue;
    wb::Handle<wb::Text> highestWaveValue;

protected:
    void OnEnabled() override;
};
