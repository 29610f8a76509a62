#pragma once
#include <string>

namespace wb {
class Preferences;
}

/// The player's best battles, kept in the preference store across runs: the longest survival, the
/// most kills and the highest wave reached.
struct PlayerRecords {
    static constexpr const char* BEST_TIME_KEY = "RECORD_SURVIVAL_SECONDS";
    static constexpr const char* MOST_KILLS_KEY = "RECORD_KILLS";
    static constexpr const char* HIGHEST_WAVE_KEY = "RECORD_WAVE";

    /// Whole seconds.
    int bestTime = 0;
    int mostKills = 0;
    /// Wave number, from 1; 0 before the first battle.
    int highestWave = 0;

    /// The stored records; all 0 without a store.
    [[nodiscard]] static PlayerRecords Load(const wb::Preferences* store);

    /// Which records one battle broke.
    struct Broken {
        bool time = false;
        bool kills = false;
        bool wave = false;
        [[nodiscard]] bool Any() const { return time || kills || wave; }
    };
    /// Takes a battle's results (seconds, kills, wave number) into the records and stores those it
    /// broke at once.
    Broken Take(int seconds, int kills, int wave, wb::Preferences* store);
};
