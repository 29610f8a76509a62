/*
 * Plays the same seeded battle twice, once on the shipped assets and once on a copy with its
 * effects taken out, and expects equal reports from both. During the first run a watcher looks at
 * the engine after every frame, notes which effects appeared, and switches the damage numbers on
 * partway through by way of the preference store it shares with the run. Both runs have the same
 * seed and length, so a difference in the reports means that an effect reached into the rules of
 * the battle. The types are registered once, before either run.
 */
#include "PlayBattle.h"
#include "support/TempFolder.h"

#include "fx/DamageNumbers.h"
#include "platform/render/FloatingLabels.h"
#include "platform/render/RenderBounds.h"
#include "platform/render/RenderModule.h"
#include "platform/render/ScreenEdgeFlash.h"
#include "platform/render/Tracer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr float BATTLE_SECONDS = 180.0f;
/// A battle whose hero is struck early, so the hurt edge has a hit to show.
constexpr int SEED = 2;
/// The player switches the damage numbers on this far into the battle.
constexpr float NUMBERS_FROM = 60.0f;

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

/// The array without the objects whose `key` is `value`.
json Without(const json& array, const char* key, const char* value) {
    // Starts as an explicit array, so that filtering out every object writes [] and not null.
    json kept = json::array();
    // An object without the key reads as "" and is kept.
    for (const json& item : array)
        if (item.value(key, "") != value)
            kept.push_back(item);
    return kept;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before a battle loads it.
void Write(const fs::path& file, const json& value) {
    std::ofstream(file) << value.dump(1);
}

/// Takes every effect of the battle out of a copy of the data: the shared effects object (with the
/// damage numbers), the guns' tracers and the gems' look.
void StripEffects(const fs::path& assets) {
    const fs::path scene = assets / "scenes/game.json";
    json game = Read(scene);
    game["objects"] = Without(game["objects"], "name", "BattleEffects");
    // A std::function, because the lambda calls itself by name through the reference capture.
    const std::function<void(json&)> dropTracers = [&](json& node) {
        if (node.is_object()) {
            // Erased before the walk goes down, so the object does not change while its items are
            // iterated. Erasing an absent key does nothing.
            node.erase("tracer");
            for (auto& [key, value] : node.items())
                dropTracers(value);
        } else if (node.is_array()) {
            for (json& value : node)
                dropTracers(value);
        }
    };
    dropTracers(game);
    Write(scene, game);

    const fs::path gem = assets / "prefabs/bonuses/Exp.json";
    json exp = Read(gem);
    exp["components"] = Without(exp["components"], "type", "ExpGemLook");
    Write(gem, exp);
}

/// The report without the machine's CPU times.
std::string Rules(wb::app::BattleReport report) {
    // CPU times differ from run to run even for the same seed. The report is taken by value, so
    // the caller's copy keeps them.
    report.frameMsMean = report.frameMsP99 = report.frameMsMax = 0.0;
    return wb::app::ToJson(report);
}

TEST(EffectsFlow, EffectsShowInTheBattleAndTheSameSeedPlaysTheSameWithoutThem) {
    // The damage numbers are off for the first minute, then on: the battle plays the same either way.
    const char* shipped = std::getenv("WB_ASSETS");
    ASSERT_TRUE(shipped) << "WB_ASSETS names the built data";
    wb::app::RegisterAllTypes();

    int mostStains = 0;
    int mostTracers = 0;
    bool blinked = false;
    bool hurtShown = false;
    int numbersWhileOff = 0;
    int mostNumbers = 0;
    wb::test::TempFolder prefsFolder;
    wb::Preferences prefs(prefsFolder.Path());
    const auto look = [&](wb::Engine& engine) {
        // The first frame at or past 60 s writes the key, and HasKey stops later frames from
        // writing it again.
        if (engine.Clock().time >= NUMBERS_FROM && !prefs.HasKey(DAMAGE_NUMBERS_KEY))
            prefs.SetInt(DAMAGE_NUMBERS_KEY, 1);
        if (const auto* numbers = engine.FindComponent<wb::FloatingLabels>()) {
            const int shown = numbers->Pool().Count();
            if (engine.Clock().time < NUMBERS_FROM)
                numbersWhileOff = std::max(numbersWhileOff, shown);
            // Takes in every frame, but numbersWhileOff must end at 0, so a count above 0 can only
            // come from after the switch.
            mostNumbers = std::max(mostNumbers, shown);
        }
        const auto particles = engine.Module<wb::RenderModule>().Particles().Particles();
        mostStains =
            std::max(mostStains, static_cast<int>(std::count_if(particles.begin(), particles.end(),
                                                                [](const auto& p) { return p.flat; })));
        int flying = 0;
        for (const wb::Tracer* tracer : engine.FindComponents<wb::Tracer>())
            flying += tracer->Flying() ? 1 : 0;
        mostTracers = std::max(mostTracers, flying);
        for (const wb::RenderBounds* body : engine.FindComponents<wb::RenderBounds>())
            blinked = blinked || body->flash > 0.0f;
        if (const auto* edge = engine.FindComponent<wb::ScreenEdgeFlash>())
            hurtShown = hurtShown || edge->Strength() > 0.0f;
    };
    const auto with = PlayBattle(shipped, SEED, BATTLE_SECONDS, look, &prefs);
    ASSERT_TRUE(with);
    // The largest count in a single frame, so at least four stains lay on the ground together.
    EXPECT_GT(mostStains, 3) << "kills leave stains on the ground";
    EXPECT_GT(mostTracers, 0) << "shots fly tracers";
    EXPECT_TRUE(blinked) << "struck enemies blink";
    EXPECT_TRUE(hurtShown) << "the hero was struck: the screen's edge lit";
    EXPECT_EQ(numbersWhileOff, 0) << "no damage numbers until the player asks for them";
    EXPECT_GT(mostNumbers, 0) << "then hits show their damage";

    wb::test::TempFolder temp;
    const fs::path bare = temp.Path() / "assets";
    fs::copy(shipped, bare, fs::copy_options::recursive);
    StripEffects(bare);
    // A fresh store that nothing writes to, so this run never has the numbers switched on.
    wb::Preferences barePrefs(temp.Path() / "prefs");
    const auto without = PlayBattle(bare, SEED, BATTLE_SECONDS, {}, &barePrefs);
    ASSERT_TRUE(without);
    // Keeps two battles in which nothing happened from passing as equal.
    EXPECT_GT(without->kills, 0);
    EXPECT_EQ(Rules(*with), Rules(*without)) << "an effect moved the battle";
}

} // namespace
