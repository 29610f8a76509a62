/*
 * Reloads the records from the store whenever the component is enabled and writes them into three
 * labels, passing over a label that is not there.
 */
#include "flow/states/RecordsView.h"

#include "base/Converter.h"
#include "flow/states/PlayerRecords.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/scene/Engine.h"

namespace {
void Show(const wb::Handle<wb::Text>& label, std::string text) {
    if (wb::Text* t = label.Get())
        t->text = std::move(text);
}
} // namespace

void RecordsView::OnEnabled() {
    const PlayerRecords records = PlayerRecords::Load(GetEngine().Module<wb::PreferencesModule>().Store());
    // The wave alone decides for all three labels: 0 means no battle is recorded, so they show
    // dashes, not zeros.
    const bool none = records.highestWave == 0;
    Show(bestTimeValue, none ? "--:--" : Converter::SecondsToTimeString(records.bestTime));
    Show(mostKillsValue, none ? "-" : std::to_string(records.mostKills));
    Show(highestWaveValue, none ? "-" : std::to_string(records.highestWave));
}
