#pragma once
#include "platform/scene/Engine.h"

#include "platform/ecs/EcsEntity.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace wb::app {

/// How a headless battle went, printed as one JSON object at the end of the run.
struct BattleReport {
    float seconds = 0.0f;
    long frames = 0;
    int kills = 0;
    int level = 0;
    /// Experience within the current level.
    int experience = 0;
    /// Index of the current wave, from 0.
    int wave = 0;
    float life = 0.0f;
    /// "Unknown" while the battle goes on, "Win" or "Lose".
    std::string result;
    /// Most living enemies at the end of any frame.
    int mostEnemiesAlive = 0;
    /// Bosses that came into the battle, and those of them that were killed.
    int bossesAppeared = 0;
    int bossesKilled = 0;
    /// Game time at which the first boss came; negative when none did.
    float bossFightStart = -1.0f;
    /// Seconds from the first boss's coming to the victory; negative when the bosses were not beaten.
    float bossSecondsToKill = -1.0f;
    /// The upgrades chosen, in order ("SmallArms:Uzi", "Player:Armor").
    std::vector<std::string> upgrades;
    /// The hero's guns by name, with their levels.
    std::map<std::string, int> guns;
    /// Damage each weapon of the hero dealt, by name; weapons that dealt none are left out.
    std::map<std::string, float> damageByWeapon;
    /// Upgrades taken of each ability, by name.
    std::map<std::string, int> abilities;
    /// Interstitials that were on screen, that could not show, and that the player clicked.
    int adsShown = 0;
    int adsRefused = 0;
    int adsClicked = 0;
    /// CPU time of one whole frame (ms).
    double frameMsMean = 0.0;
    double frameMsP99 = 0.0;
    double frameMsMax = 0.0;
};

/// One JSON object on one line.
[[nodiscard]] std::string ToJson(const BattleReport& report);

/// A battle of the loaded game scene run from the command line (`--battle`): starts it as the battle
/// state would, runs and times its frames, and reports it.
class BattleSession {
public:
    /// Seconds the run goes on once the battle is won or lost, as the battle state waits before the results.
    static constexpr float AFTER_RESULT_SECONDS = 4.0f;
    /// The scene object that carries the battle's startup, factory and player logic.
    static constexpr const char* STARTUP_OBJECT = "Startup";

    /// Watches the game's analytics for the upgrades chosen while the session lives.
    explicit BattleSession(Engine& engine);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    /// At the next frame, once the scene's components have started: the battle startup's setup,
    /// the factory's, and the start of the battle time. Logs an error when the scene has no "Startup".
    static void StartAtNextFrame(Engine& engine);

    /// One frame of `deltaTime`, timed in CPU time, with the battle sampled after it.
    void RunFrame(float deltaTime);
    /// The battle was won or lost, and the time after the result has passed.
    [[nodiscard]] bool Finished() const;
    [[nodiscard]] BattleReport Report() const;

private:
    class ChoiceRecorder;
    void Sample();
    void SampleBosses();
    void ReportHero(BattleReport& r) const;
    void ReportAds(BattleReport& r) const;

    Engine& engine;
    std::vector<double> frameMs;
    int mostEnemiesAlive = 0;
    /// Game time at which the result was first seen; negative while there is none.
    float resultAt = -1.0f;
    std::shared_ptr<ChoiceRecorder> choices;
    /// Every boss seen, by entity id and generation, and those seen dying.
    std::set<std::pair<int, std::uint32_t>> bossesSeen;
    std::set<std::pair<int, std::uint32_t>> bossesDying;
    float bossFightStart = -1.0f;
};

} // namespace wb::app
