#pragma once
#include "base/IPlayerData.h"
#include "flow/states/GameState.h"
#include "flow/states/WeaponDamageRows.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "toolkit/images/ChartBase.h"

/// What the results screen shows beyond the outcome: the level reached, the records the battle broke
/// (kept at once), the damage each weapon dealt, and the kills over the battle as a line chart.
class GameResultDetails : public wb::Component {
public:
    /// Takes the finished battle (`seconds` survived, `killed`, wave number `lastWave`) into the
    /// records and shows it with its kills over time.
    void Fill(const IPlayerData* playerData, int seconds, int killed, int lastWave,
              const GameState::KillsTimeline& kills);
    /// One line per weapon, names in one column and damage in the other; "-" when none dealt any.
    void ShowWeaponDamage(const std::vector<WeaponDamageRow>& rows);

    wb::Handle<wb::Text> levelValue;
    /// Shown when the battle broke a record; its text names them.
    wb::Handle<wb::Text> newRecordValue;
    wb::Handle<ChartBase> killsChart;
    wb::Handle<wb::Text> weaponNames;
    wb::Handle<wb::Text> weaponDamages;
};
