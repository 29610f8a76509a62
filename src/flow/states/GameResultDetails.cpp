/*
 * Writes the figures of a finished battle into labels and a chart, skipping a widget whose handle
 * is empty. Fill covers the level, the records and the kills, and ShowWeaponDamage the two weapon
 * columns; neither needs the other to run first.
 */
#include "flow/states/GameResultDetails.h"

#include "flow/states/PlayerRecords.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/scene/Engine.h"

#include <cmath>
#include <string>
#include <vector>

void GameResultDetails::Fill(const IPlayerData* playerData, int seconds, int killed, int lastWave,
                             const GameState::KillsTimeline& kills) {
    if (wb::Text* level = levelValue.Get())
        level->text = "Level reached: " + std::to_string(playerData ? playerData->Level().Value() : 0);

    wb::Preferences* store = GetEngine().Module<wb::PreferencesModule>().Store();
    PlayerRecords records = PlayerRecords::Load(store);
    // Runs before the label is looked at, so the battle counts for the records even when there is
    // no newRecordValue to show them.
    const PlayerRecords::Broken broken = records.Take(seconds, killed, lastWave, store);
    if (wb::Text* mark = newRecordValue.Get()) {
        mark->Owner().SetActive(broken.Any());
        // Joins the broken records with commas: time and wave give "NEW RECORD: time, wave". With
        // none broken the list stays empty, but the label's object is then hidden.
        std::string which;
        for (const auto& [isNew, name] :
             {std::pair{broken.time, "time"}, {broken.kills, "kills"}, {broken.wave, "wave"}})
            if (isNew)
                which += (which.empty() ? "" : ", ") + std::string(name);
        mark->text = "NEW RECORD: " + which;
    }

    ChartBase* chart = killsChart.Get();
    if (!chart)
        return;
    std::vector<ChartData> points;
    for (const glm::vec2& sample : kills)
        points.push_back({sample.x, sample.y});
    chart->SetData(std::move(points));
    chart->Apply();
}

void GameResultDetails::ShowWeaponDamage(const std::vector<WeaponDamageRow>& rows) {
    std::string names;
    std::string damages;
    for (const WeaponDamageRow& row : rows) {
        // One gap serves both columns, so their lines stay paired: A with 10.4 and B with 20.5
        // give A over B beside 10 over 21.
        const char* gap = names.empty() ? "" : "\n";
        names += gap + row.name;
        damages += gap + std::to_string(std::lround(row.damage));
    }
    if (wb::Text* column = weaponNames.Get())
        column->text = rows.empty() ? "-" : names;
    if (wb::Text* column = weaponDamages.Get())
        column->text = damages;
}
