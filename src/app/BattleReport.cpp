/*
 * Starts a battle, runs it frame by frame and sums it up as a report that can be printed as JSON.
 * Each frame is timed and then sampled, because the peak crowd, the first sight of a boss and the
 * moment of the result cannot be read back from the final state. The report joins these samples
 * with the player data, ad counts and upgrade choices as they stand when it is asked for. Upgrade
 * choices arrive separately, through a listener on the analytics events that lives as long as the
 * session.
 */
#include "app/BattleReport.h"

#include "base/Components.h"
#include "base/IAdsWrapper.h"
#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/Tags.h"
#include "battle/Startup.h"
#include "platform/core/Log.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/routine/Routines.h"
#include "services/ads/AppodealAdsModuleBase.h"
#include "services/analytics/AnalyticsBackends.h"
#include "ui/LevelUpPopup.h"
#include "ui/UpgradeOffers.h"
#include "weapons/PlayerShootingBaseSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace wb::app {

namespace {

// A headless battle runs on one thread and never waits, so its frames' elapsed time is their CPU time.
// (The thread CPU clock was seen here to jump by seconds within one short frame.)
double NowMs() {
    // The steady clock never runs backwards, so the difference of two readings is never negative.
    // A single reading means nothing by itself.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Looks the object up by name on each call and gives null if the object or the component is
// missing, so callers must check.
template <class T> T* OnStartup(const Engine& engine) {
    const GameObject* startup = engine.Find(BattleSession::STARTUP_OBJECT);
    return startup ? startup->GetComponent<T>() : nullptr;
}

} // namespace

/// Hears the game-analytics events and keeps the upgrades chosen.
class BattleSession::ChoiceRecorder final : public IAnalyticsSink {
public:
    void Write(const AnalyticsRecord& record) override {
        if (record.kind == "design" && record.name == "LevelUpSelect")
            Record(record.fields);
    }

    // In the order chosen; an upgrade picked twice is listed twice.
    std::vector<std::string> upgrades;

private:
    void Record(const AnalyticsFields& fields) {
        const auto type = fields.find("type");
        const auto index = fields.find("selected_index");
        // An event lacking either field is ignored rather than recorded in part.
        if (type == fields.end() || index == fields.end())
            return;
        const auto kind = ParseEnum<::LevelUpType>(ToText(type->second));
        // Gives null unless the field holds an int, so an index stored as another type is skipped.
        const int* card = std::get_if<int>(&index->second);
        if (kind && card)
            upgrades.push_back(upgrade_offers::Name(*kind, *card));
    }
};

namespace {

// The separator is left out while the output is still empty, so two items a and b give ["a", "b"]
// and no items give [].
std::string JsonList(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& i : items)
        out += fmt::format("{}\"{}\"", out.empty() ? "" : ", ", i);
    return "[" + out + "]";
}

// The two overloads let the map writer below serve both kinds of value: levels print as whole
// numbers, damage with one decimal.
std::string JsonNumber(int value) {
    return std::to_string(value);
}

std::string JsonNumber(float value) {
    return fmt::format("{:.1f}", value);
}

// The map iterates in name order, so equal contents always print the same text.
template <class V> std::string JsonMap(const std::map<std::string, V>& items) {
    std::string out;
    for (const auto& [name, value] : items)
        out += fmt::format("{}\"{}\": {}", out.empty() ? "" : ", ", name, JsonNumber(value));
    return "{" + out + "}";
}

/// Seconds with two decimals, or null for a negative (never happened) value.
std::string JsonSeconds(float seconds) {
    return seconds < 0.0f ? "null" : fmt::format("{:.2f}", seconds);
}

using Bosses = EcsFilter<Inc<EnemyBossTag>>;

} // namespace

std::string ToJson(const BattleReport& r) {
    // Doubled braces print as single ones; the other placeholders are filled by position, so a new
    // field needs its argument at the matching place in the list.
    return fmt::format("{{\"seconds\": {:.2f}, \"frames\": {}, \"kills\": {}, \"level\": {}, \"experience\": "
                       "{}, \"wave\": {}, "
                       "\"life\": {:.1f}, \"result\": \"{}\", \"mostEnemiesAlive\": {}, "
                       "\"bosses\": {{\"appeared\": {}, \"killed\": {}, \"fightStart\": {}, "
                       "\"secondsToKill\": {}}}, "
                       "\"upgrades\": {}, \"guns\": {}, \"damageByWeapon\": {}, \"abilities\": {}, "
                       "\"ads\": {{\"shown\": {}, \"refused\": {}, \"clicked\": {}}}, "
                       "\"frameCpuMs\": {{\"mean\": {:.3f}, \"p99\": {:.3f}, \"max\": {:.3f}}}}}",
                       r.seconds, r.frames, r.kills, r.level, r.experience, r.wave, r.life, r.result,
                       r.mostEnemiesAlive, r.bossesAppeared, r.bossesKilled, JsonSeconds(r.bossFightStart),
                       JsonSeconds(r.bossSecondsToKill), JsonList(r.upgrades), JsonMap(r.guns),
                       JsonMap(r.damageByWeapon), JsonMap(r.abilities), r.adsShown, r.adsRefused,
                       r.adsClicked, r.frameMsMean, r.frameMsP99, r.frameMsMax);
}

// The session keeps its own pointer to the recorder, because the report reads the collected
// upgrades from it.
BattleSession::BattleSession(Engine& engine) : engine(engine), choices(std::make_shared<ChoiceRecorder>()) {
    GameAnalytics().AddTap(choices);
}

BattleSession::~BattleSession() {
    // Ends the listening with the session, so choices made in a later battle of the same process
    // do not reach this recorder.
    GameAnalytics().RemoveTap(choices.get());
}

void BattleSession::StartAtNextFrame(Engine& engine) {
    // The work is put off to the next frame and holds the engine by reference, so the engine must
    // still exist when it runs.
    engine.Module<Routines>().CallNextFrame([&engine] {
        Startup* startup = OnStartup<Startup>(engine);
        if (!startup) {
            log::Error("No \"{0}\" object with a battle startup in the scene; --battle does nothing",
                       BattleSession::STARTUP_OBJECT);
            return;
        }
        // The order matters to the battle: the startup is set up first, then the factory, and only
        // then does the player logic start. The last two are optional, while a missing startup
        // ends the attempt with an error.
        startup->Setup();
        if (IBattleFactory* factory = OnStartup<IBattleFactory>(engine))
            factory->Setup();
        if (IPlayerLogic* logic = OnStartup<IPlayerLogic>(engine))
            logic->StartBattle();
        log::Info("The battle has started");
    });
}

void BattleSession::RunFrame(float deltaTime) {
    const double start = NowMs();
    engine.Frame(deltaTime);
    // The time is taken before sampling, so the cost of measuring is not counted in the frame.
    frameMs.push_back(NowMs() - start);
    Sample();
}

void BattleSession::Sample() {
    // The filter knows only the enemies alive now, so the peak has to be gathered frame by frame.
    if (EcsWorld* world = engine.Module<EcsConversion>().World())
        mostEnemiesAlive =
            std::max(mostEnemiesAlive, world->GetFilter<LivingEnemiesFilter>().GetEntitiesCount());
    SampleBosses();
    const IPlayerLogic* logic = OnStartup<IPlayerLogic>(engine);
    // A negative time means no result yet. Only the first frame that shows a result sets it, so
    // later frames do not move the moment.
    if (resultAt < 0.0f && logic && logic->LevelResultState().Value() != LevelResultState::Unknown)
        resultAt = engine.Clock().time;
}

void BattleSession::SampleBosses() {
    EcsWorld* world = engine.Module<EcsConversion>().World();
    if (!world)
        return;
    Bosses& bosses = world->GetFilter<Bosses>();
    for (int i : bosses) {
        const EcsEntity boss = bosses.GetEntity(i);
        // An entity's id can be used again after it is gone; the generation tells the new one
        // apart, so a later boss with an old id still counts as another boss.
        const std::pair<int, std::uint32_t> key{boss.Id(), boss.Gen()};
        // Inserting fails for a boss already seen, so sampling it every frame counts it once. Only
        // the first boss sets the start of the fight.
        if (bossesSeen.insert(key).second && bossFightStart < 0.0f)
            bossFightStart = engine.Clock().time;
        // A boss counts as killed once it is seen dying; the set keeps several dying frames from
        // counting twice.
        if (boss.Has<DyingEnemyTag>())
            bossesDying.insert(key);
    }
}

void BattleSession::ReportHero(BattleReport& r) const {
    const IPlayerData* data = OnStartup<IPlayerData>(engine);
    if (!data)
        return;
    for (int t = 0; t < static_cast<int>(GunType::Count); ++t) {
        const auto type = static_cast<GunType>(t);
        // Guns the player does not have are left out. Damage is checked on its own, so a weapon
        // can be listed there without a level here.
        if (const std::shared_ptr<const PlayerGunInfo> gun = data->GetGunData(type))
            r.guns[EnumName(type)] = gun->GunLevel();
        if (const float damage = data->WeaponDamage(type); damage > 0.0f)
            r.damageByWeapon[EnumName(type)] = damage;
    }
    // Unlike guns, abilities are listed at any level, zero included.
    for (int a = 0; a < upgrade_offers::CARD_COUNT; ++a)
        r.abilities[EnumName(upgrade_offers::AbilityOf(a))] =
            data->GetAbilityLevel(upgrade_offers::AbilityOf(a));
}

void BattleSession::ReportAds(BattleReport& r) const {
    IAdsWrapper<std::string>* wrapper = FindAdsWrapper(engine);
    const auto* module =
        wrapper
            ? dynamic_cast<const AppodealAdsModuleBase*>(wrapper->GetModule(LevelUpPopup::INTERSTITIAL_ID))
            : nullptr;
    // Without an ads wrapper, or with a module of another type, the ad counts keep their defaults.
    if (!module)
        return;
    const AppodealAdsModuleBase::Tally tally = module->Counts();
    r.adsShown = tally.shown;
    r.adsRefused = tally.refused;
    r.adsClicked = tally.clicked;
}

bool BattleSession::Finished() const {
    // Stays false until a result is seen, then lets the battle run on for a fixed stretch of game
    // time.
    return resultAt >= 0.0f && engine.Clock().time - resultAt >= AFTER_RESULT_SECONDS;
}

BattleReport BattleSession::Report() const {
    BattleReport r;
    r.seconds = engine.Clock().time;
    r.frames = static_cast<long>(frameMs.size());
    r.mostEnemiesAlive = mostEnemiesAlive;
    // If the scene has no player data, these fields keep their defaults and the rest of the report
    // is still filled.
    if (const IPlayerData* data = OnStartup<IPlayerData>(engine)) {
        r.kills = data->KilledEnemies().Value();
        r.level = data->Level().Value();
        r.experience = data->Experience().Value();
        r.wave = data->CurEnemiesWave().Value();
        r.life = data->Life().Value();
    }
    const IPlayerLogic* logic = OnStartup<IPlayerLogic>(engine);
    r.result = EnumName(logic ? logic->LevelResultState().Value() : LevelResultState::Unknown);
    r.upgrades = choices->upgrades;
    r.bossesAppeared = static_cast<int>(bossesSeen.size());
    r.bossesKilled = static_cast<int>(bossesDying.size());
    r.bossFightStart = bossFightStart;
    // Given only for a win, and measured from the first boss to the result, not to a boss's death:
    // a boss seen at 300 s and a win at 342.5 s give 42.5.
    if (logic && logic->LevelResultState().Value() == LevelResultState::Win && bossFightStart >= 0.0f)
        r.bossSecondsToKill = resultAt - bossFightStart;
    ReportHero(r);
    ReportAds(r);
    if (!frameMs.empty()) {
        // Sorts a copy, since this method is const and may be called in the middle of a battle.
        std::vector<double> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        r.frameMsMean =
            std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
        // With 200 frames this takes index 198, the second slowest; with 50 it takes index 49,
        // which is the maximum.
        r.frameMsP99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        r.frameMsMax = sorted.back();
    }
    return r;
}

} // namespace wb::app
