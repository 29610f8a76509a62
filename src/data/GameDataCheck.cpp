/*
 * Checks the designer tables beyond what loading them reports: ranges, duplicates, named assets
 * and references from one table to another. `FindGameDataProblems` finds the files, loads them,
 * copies the loader's problems and then runs one check per table, all adding to the same list.
 * Each check works through a `TableReport`, which turns positions in the loaded table back into
 * positions in the file. Checks that need a whole table are held back when the loader reported
 * problems in that file. `CheckGameData` gives the same findings as text.
 */
#include "data/GameDataCheck.h"

#include "data/GameDataLoader.h"
#include "data/WaveLimits.h"
#include "platform/resources/AssetFolder.h"
#include "platform/resources/Template.h"
#include "platform/serialize/JsonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

/// Shortest recharge at which a firearm still fires: its turn toward the target takes this long.
constexpr float MIN_FIREARM_RECHARGE = 0.2f;
// CheckWaves also prints this as the wave the boss fight comes from, so the check and its message
// move together.
constexpr int MIN_WAVES = 10;

// Relies on the order of the enumerators: a gun type placed before `Automat` counts as a firearm
// and gets the firearm checks.
bool IsFirearm(GunType t) {
    return static_cast<int>(t) <= static_cast<int>(GunType::Automat);
}

/// Reports against one profile table, naming records by their place in the file.
class TableReport {
public:
    // `complete` is settled here from the loader's problems, matched by file name, so what the
    // checks add to `out` later does not change it. The report keeps references to `source` and
    // `out`, which must outlive it.
    TableReport(const GameDataLoadResult& loaded, const GameDataSources::Table& source, const char* tableKey,
                DataProblems& out)
        : source(source), tableKey(tableKey), out(out),
          complete(std::none_of(loaded.problems.begin(), loaded.problems.end(),
                                [&](const DataProblem& p) { return p.file == source.file; })) {}

    /// False when records were left out for problems of shape: checks over the whole table would then
    /// report what is only a consequence.
    bool Complete() const { return complete; }
    /// The record's place in the file.
    std::size_t SourceIndex(std::size_t loadedIndex) const { return source.index[loadedIndex]; }

    std::string TablePath() const { return std::string("/") + tableKey; }
    // When the loader has left out the second gun, the third has loaded index 1 but source index
    // 2, and the path is "/guns/2", where a designer will find it.
    std::string RecordPath(std::size_t loadedIndex) const {
        return fmt::format("/{}/{}", tableKey, SourceIndex(loadedIndex));
    }
    // `field` may itself contain slashes: "EnemyPrefabs/0" on source record 3 gives
    // "/enemies/3/EnemyPrefabs/0".
    std::string FieldPath(std::size_t loadedIndex, const std::string& field) const {
        return RecordPath(loadedIndex) + "/" + field;
    }

    void Add(std::string path, std::string message, DataProblemKind kind = DataProblemKind::Fault) {
        out.push_back({source.file, std::move(path), std::move(message), kind});
    }
    void Positive(std::size_t i, const char* field, float value) {
        // Written as a negated comparison so that NaN is reported as well; `value <= 0` would let
        // it through.
        if (!(value > 0.0f)) {
            Add(FieldPath(i, field), fmt::format("expected a number above 0, got {}", value));
        }
    }
    void NotNegative(std::size_t i, const char* field, float value) {
        if (value < 0.0f) {
            Add(FieldPath(i, field), fmt::format("expected 0 or more, got {}", value));
        }
    }
    /// An asset named by its own file path ("sprites/guns/Uzi.png").
    void File(const wb::AssetFolder& assets, const std::string& path, const std::string& value) {
        Resolve(assets, path, value, value);
    }
    /// A template or controller named without its ".json"; an existing template is also read and its own
    /// problems reported.
    void Template(const wb::AssetFolder& assets, const std::string& path, const std::string& value) {
        const auto file = Resolve(assets, path, value, value + ".json");
        if (!file) {
            return;
        }
        wb::LoadErrors errors;
        // Reading and parsing are done here for the errors they add; the template itself is not
        // kept.
        if (const auto text = wb::ReadJsonText(*file, errors)) {
            wb::ParseTemplateFile(*text, file->generic_string(), false, errors);
        }
        for (auto& e : errors) {
            // These keep the file and path of the template error, so the report points into the
            // template and not at the profile record that names it. The kind stays `Fault`.
            out.push_back({std::move(e.file), std::move(e.jsonPath), std::move(e.message)});
        }
    }

    /// Reports each record after the first of the same key; only the first one is ever used.
    template <class Key> void Duplicate(std::size_t i, const char* field, Key key, std::set<Key>& seen) {
        // `insert` reports false for a key already present. The callers use the filled set again
        // afterwards to find kinds that have no record.
        if (!seen.insert(key).second) {
            Add(FieldPath(i, field),
                fmt::format("a second {} record; only the first one is used", EnumName(key)));
        }
    }

private:
    /// The existing file for `value`, or nothing after reporting a path that leaves the folder or names no
    /// file.
    std::optional<std::filesystem::path> Resolve(const wb::AssetFolder& assets, const std::string& path,
                                                 const std::string& value, const std::string& fileName) {
        // Two separate outcomes: a name that leads out of the folder is a fault in the data, while
        // a good name without a file is a `MissingAsset`, which callers can tell apart by its
        // kind. The first message shows the name as written in the data, the second the file name
        // looked for, with any added ".json".
        auto file = assets.Resolve(fileName);
        if (!file) {
            Add(path, fmt::format("expected a path inside the assets folder, got \"{}\"", value));
            return std::nullopt;
        }
        if (!std::filesystem::is_regular_file(*file)) {
            Add(path, fmt::format("no such asset: {}", fileName), DataProblemKind::MissingAsset);
            return std::nullopt;
        }
        return file;
    }

    const GameDataSources::Table& source;
    const char* tableKey;
    DataProblems& out;
    bool complete;
};

// Checks each gun on its own first, with extra rules by gun type, and then looks for types that
// have no record. One value can earn two reports when it breaks both a general rule and one for
// its type.
void CheckGuns(const GameDataLoadResult& loaded, const wb::AssetFolder& assets, DataProblems& out) {
    TableReport report(loaded, loaded.sources.guns, "guns", out);
    const auto& guns = loaded.data->Guns();
    std::set<GunType> seen;
    for (std::size_t i = 0; i < guns.size(); ++i) {
        const GunData& g = guns[i];
        report.Duplicate(i, "GunType", g.GunType(), seen);
        if (g.GunTitle().empty()) {
            report.Add(report.FieldPath(i, "GunTitle"), "expected a title for the upgrade card");
        }
        report.Positive(i, "DamagePower", g.DamagePower());
        report.Positive(i, "RechargeTime", g.RechargeTime());
        report.NotNegative(i, "MoveSpeed", g.MoveSpeed());
        report.NotNegative(i, "DamageRadius", g.DamageRadius());
        report.NotNegative(i, "DamagePowerKoeff", g.DamagePowerKoeff());
        report.NotNegative(i, "DamageRadiusKoeff", g.DamageRadiusKoeff());
        if (IsFirearm(g.GunType())) {
            report.Positive(i, "DamageDistance", g.DamageDistance());
            // A recharge of 0.15 passes the check for a positive number and is reported only here;
            // 0 is reported by both.
            if (g.RechargeTime() < MIN_FIREARM_RECHARGE) {
                report.Add(
                    report.FieldPath(i, "RechargeTime"),
                    fmt::format("expected at least {} (a shorter recharge restarts the turn toward the "
                                "target before it ends, so the gun never fires), got {}",
                                MIN_FIREARM_RECHARGE, g.RechargeTime()));
            }
        }
        if (g.GunType() == GunType::Dynamite || g.GunType() == GunType::Rocket) {
            report.Positive(i, "DamageRadius", g.DamageRadius());
            // A negative factor was already reported by the general check above, so only zero is
            // left to catch.
            if (g.DamageRadiusKoeff() == 0.0f) {
                report.Add(report.FieldPath(i, "DamageRadiusKoeff"),
                           "expected a number other than 0 (the explosion grows with it at each gun level)");
            }
        }
        if (g.GunType() == GunType::Boomerang) {
            report.Positive(i, "DamageRadius", g.DamageRadius());
        }
        // An empty asset name is accepted here and in the two checks below; only a name that is
        // given must lead to a file.
        if (!g.GunIcon().empty()) {
            report.File(assets, report.FieldPath(i, "GunIcon"), g.GunIcon());
        }
        if (!g.PersonAnimation().empty()) {
            report.Template(assets, report.FieldPath(i, "PersonAnimation"), g.PersonAnimation());
        }
        if (!g.WeaponPrefab().empty()) {
            report.Template(assets, report.FieldPath(i, "WeaponPrefab"), g.WeaponPrefab());
        }
    }
    // Counts through the enum, so its values must run from 0 to `Count` without gaps. `Complete()`
    // stands in the condition to skip the loop when records were left out, since a type might be
    // missing only because its record failed to load.
    for (int t = 0; t < static_cast<int>(GunType::Count) && report.Complete(); ++t) {
        if (!seen.contains(static_cast<GunType>(t))) {
            report.Add(report.TablePath(), "no record for gun type " + EnumName(static_cast<GunType>(t)));
        }
    }
}

/// The first wave that names each enemy kind, as a path into the waves file.
std::vector<std::pair<EnemyType, std::string>> KindsNamedByWaves(const GameDataLoadResult& loaded) {
    // A vector with a linear search keeps the kinds in the order in which the waves first name
    // them, so the reports follow the waves file.
    std::vector<std::pair<EnemyType, std::string>> kinds;
    const auto& waves = loaded.data->EnemyWaves();
    for (std::size_t w = 0; w < waves.size(); ++w) {
        for (const auto& stream : waves[w].Enemies()) {
            const auto known = std::any_of(kinds.begin(), kinds.end(),
                                           [&](const auto& k) { return k.first == stream.EnemyType(); });
            if (!known) {
                // Uses the wave's place in the file: a kind first named by loaded wave 1, whose
                // source index is 2, gets "/enemyWaves/2".
                kinds.emplace_back(stream.EnemyType(),
                                   fmt::format("/enemyWaves/{}", loaded.sources.enemyWaves.index[w]));
            }
        }
    }
    return kinds;
}

// Checks each enemy record and its templates, then that the kinds the waves name, and the boss,
// have a record. The waves must therefore be loaded along with the enemies.
void CheckEnemies(const GameDataLoadResult& loaded, const wb::AssetFolder& assets, DataProblems& out) {
    TableReport report(loaded, loaded.sources.enemies, "enemies", out);
    const auto& enemies = loaded.data->Enemies();
    std::set<EnemyType> seen;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const EnemyData& e = enemies[i];
        report.Duplicate(i, "EnemyType", e.EnemyType(), seen);
        report.Positive(i, "Life", e.Life());
        report.Positive(i, "MoveSpeed", e.MoveSpeed());
        report.NotNegative(i, "Damage", e.Damage());
        if (e.EnemyPrefabs().empty()) {
            report.Add(report.FieldPath(i, "EnemyPrefabs"), "expected at least one template");
        }
        for (std::size_t p = 0; p < e.EnemyPrefabs().size(); ++p) {
            report.Template(assets, report.FieldPath(i, "EnemyPrefabs/" + std::to_string(p)),
                            e.EnemyPrefabs()[p]);
        }
    }
    // Comes after the loop, so the records that did load have been checked. What follows asks
    // which kinds are absent, and a record left out by the loader would look like one never
    // written.
    if (!report.Complete()) {
        return;
    }
    for (const auto& [kind, wavePath] : KindsNamedByWaves(loaded)) {
        if (!seen.contains(kind)) {
            report.Add(report.TablePath(),
                       fmt::format("no record for {}, which {} in {} names", EnumName(kind), wavePath,
                                   loaded.sources.enemyWaves.file));
        }
    }
    // Asked for separately because CheckWaves rejects Boss1 in a wave's streams, so the search
    // over the waves does not normally name it.
    if (!seen.contains(EnemyType::Boss1)) {
        report.Add(report.TablePath(), "no record for Boss1, which the boss fight needs");
    }
}

// Checks the number of waves, then each wave's duration and its streams. Too many streams give one
// report for the wave, and the streams are still checked one by one.
void CheckWaves(const GameDataLoadResult& loaded, DataProblems& out) {
    TableReport report(loaded, loaded.sources.enemyWaves, "enemyWaves", out);
    const auto& waves = loaded.data->EnemyWaves();
    // The count includes only loaded waves: if 10 are written and one is left out, 9 remain, and
    // without `Complete()` this would report a shortage that the file does not have.
    if (report.Complete() && waves.size() < MIN_WAVES) {
        report.Add(report.TablePath(),
                   fmt::format("{} waves, expected at least {} (the boss fight comes from wave {})",
                               waves.size(), MIN_WAVES, MIN_WAVES));
    }
    for (std::size_t i = 0; i < waves.size(); ++i) {
        report.Positive(i, "Duration", waves[i].Duration());
        const auto& streams = waves[i].Enemies();
        if (streams.size() > static_cast<std::size_t>(WaveLimits::MAX_STREAMS)) {
            report.Add(report.FieldPath(i, "Enemies"),
                       fmt::format("{} streams, more than the {} one wave may have", streams.size(),
                                   WaveLimits::MAX_STREAMS));
        }
        for (std::size_t s = 0; s < streams.size(); ++s) {
            const std::string streamPath = report.FieldPath(i, "Enemies/" + std::to_string(s));
            // The negated form also catches NaN, which compares false with any limit.
            if (!(streams[s].GenerationInverval() >= WaveLimits::MIN_GENERATION_INTERVAL)) {
                report.Add(streamPath + "/GenerationInverval",
                           fmt::format("expected at least {} s between two spawns, got {}",
                                       WaveLimits::MIN_GENERATION_INTERVAL, streams[s].GenerationInverval()));
            }
            if (streams[s].EnemyType() == EnemyType::Boss1) {
                report.Add(streamPath + "/EnemyType",
                           "Boss1 comes with the boss fight, a wave cannot spawn it");
            }
        }
    }
}

void CheckLevels(const GameDataLoadResult& loaded, DataProblems& out) {
    TableReport report(loaded, loaded.sources.levels, "levels", out);
    const auto& levels = loaded.data->Levels();
    if (report.Complete() && levels.empty()) {
        report.Add(report.TablePath(), "expected at least one level");
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Based on the place in the file, so a record left out does not shift those after it: if
        // level 2 was dropped, level 3 has loaded index 1 and source index 2, and 3 is still
        // expected.
        const int expected = static_cast<int>(report.SourceIndex(i)) + 1;
        if (levels[i].Level() != expected) {
            report.Add(report.FieldPath(i, "Level"),
                       fmt::format("expected {} (levels run 1, 2, 3 ... in order), got {}", expected,
                                   levels[i].Level()));
        }
        if (levels[i].MaxExp() <= 0) {
            report.Add(report.FieldPath(i, "MaxExp"),
                       fmt::format("expected a number above 0, got {}", levels[i].MaxExp()));
        }
    }
}

// Only an empty table is reported here; the fields of the schemes are not looked at.
void CheckLevelUps(const GameDataLoadResult& loaded, DataProblems& out) {
    TableReport report(loaded, loaded.sources.levelUps, "levelUps", out);
    if (report.Complete() && loaded.data->LevelUpSchemes().empty()) {
        report.Add(report.TablePath(), "expected at least one level-up scheme");
    }
}

/// The profile file `name` of the data folder, or an empty path after a report when a link leads it out of
/// the assets folder.
std::filesystem::path DataFile(const wb::AssetFolder& assets, const char* name, DataProblems& out) {
    // Resolving does not ask whether the file exists, so a missing profile is left to the loader;
    // this reports only a path that leaves the folder.
    const std::string relative = std::string("data/") + name;
    if (auto file = assets.Resolve(relative)) {
        return *file;
    }
    out.push_back({(assets.Root() / relative).generic_string(), "", "leads outside the assets folder"});
    return {};
}

} // namespace

DataProblems FindGameDataProblems(const std::filesystem::path& assetsDir) {
    const wb::AssetFolder assets(assetsDir);
    DataProblems problems;
    // Filled by position, in the order levels, guns, enemies, waves, level-ups, which must match
    // the fields of `GameDataPaths`. Braced initializers are evaluated from left to right, so
    // reports made by `DataFile` come in that order too.
    const GameDataPaths files{
        DataFile(assets, GameDataFiles::LEVELS, problems), DataFile(assets, GameDataFiles::GUNS, problems),
        DataFile(assets, GameDataFiles::ENEMIES, problems), DataFile(assets, GameDataFiles::WAVES, problems),
        DataFile(assets, GameDataFiles::LEVEL_UPS, problems)};
    const GameDataLoadResult loaded = LoadGameData(files);
    // Copied rather than moved, because each `TableReport` below still reads `loaded.problems` to
    // decide whether its table is complete.
    problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
    CheckLevels(loaded, problems);
    CheckGuns(loaded, assets, problems);
    CheckEnemies(loaded, assets, problems);
    CheckWaves(loaded, problems);
    CheckLevelUps(loaded, problems);
    return problems;
}

// An empty result means that no problem was found. The text does not carry the kind, so a caller
// that must tell missing assets from faults needs `FindGameDataProblems`.
std::vector<std::string> CheckGameData(const std::filesystem::path& assetsDir) {
    std::vector<std::string> lines;
    for (const auto& problem : FindGameDataProblems(assetsDir)) {
        lines.push_back(problem.ToString());
    }
    return lines;
}
