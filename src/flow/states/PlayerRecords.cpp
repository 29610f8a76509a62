/*
 * Reads three records from the preference store and writes back just those a battle beats; Load
 * and Take share the same keys.
 */
#include "flow/states/PlayerRecords.h"

#include "platform/prefs/Preferences.h"

PlayerRecords PlayerRecords::Load(const wb::Preferences* store) {
    PlayerRecords r;
    if (store) {
        r.bestTime = store->GetInt(BEST_TIME_KEY, 0);
        r.mostKills = store->GetInt(MOST_KILLS_KEY, 0);
        r.highestWave = store->GetInt(HIGHEST_WAVE_KEY, 0);
    }
    return r;
}

PlayerRecords::Broken PlayerRecords::Take(int seconds, int kills, int wave, wb::Preferences* store) {
    Broken broken;
    const auto take = [store](int& record, int value, const char* key) {
        // A tie is no record: against 120, a value of 120 changes nothing and 121 is taken. A
        // first result of 0 breaks nothing either.
        if (value <= record)
            return false;
        record = value;
        if (store)
            store->SetInt(key, value);
        return true;
    };
    broken.time = take(bestTime, seconds, BEST_TIME_KEY);
    broken.kills = take(mostKills, kills, MOST_KILLS_KEY);
    broken.wave = take(highestWave, wave, HIGHEST_WAVE_KEY);
    return broken;
}
