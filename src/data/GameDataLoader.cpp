/*
 * Turns the text of the five designer files into typed profiles and gathers faults in a list
 * instead of stopping at the first. LoadGameData opens each file and hands its text to the
 * matching profile reader, which only picks a table key and a record reader and leaves the work to
 * ReadTable. ReadTable walks the array and keeps the records whose ObjectReader stayed without a
 * problem. The readers append to one shared problem list, so a bad file or record costs only
 * itself and the rest still loads.
 */
#include "data/GameDataLoader.h"

#include "data/detail/JsonReader.h"
#include "platform/serialize/JsonFile.h"

#include <optional>

using data_detail::ChildPath;
using data_detail::ObjectReader;
using data_detail::ProblemSink;
using nlohmann::json;

namespace {

// Values go into GunDataFields by name, since seven numbers in a row could be swapped unnoticed in
// a constructor call. As in the other record readers, a record comes back even after a failed
// field; ReadTable then drops it through `r.Ok()`.
GunData ReadGun(ObjectReader& r) {
    GunDataFields f;
    f.gunType = r.Enum<GunType>("GunType");
    f.gunTitle = r.Text("GunTitle");
    f.moveSpeed = r.Number("MoveSpeed");
    f.damageDistance = r.Number("DamageDistance");
    f.damageRadius = r.Number("DamageRadius");
    f.damagePower = r.Number("DamagePower");
    f.rechargeTime = r.Number("RechargeTime");
    f.damageRadiusKoeff = r.Number("DamageRadiusKoeff");
    f.damagePowerKoeff = r.Number("DamagePowerKoeff");
    f.gunIcon = r.OptionalAsset("GunIcon");
    f.personAnimation = r.OptionalAsset("PersonAnimation");
    f.weaponPrefab = r.OptionalAsset("WeaponPrefab");
    return GunData(f);
}

EnemyData ReadEnemy(ObjectReader& r) {
    const auto type = r.Enum<EnemyType>("EnemyType");
    const float moveSpeed = r.Number("MoveSpeed");
    auto prefabs = r.TextList("EnemyPrefabs");
    const float life = r.Number("Life");
    const float damage = r.Number("Damage");
    return EnemyData(type, moveSpeed, std::move(prefabs), life, damage);
}

WaveData ReadWave(ObjectReader& r) {
    auto title = r.OptionalText("Title");
    const float duration = r.Number("Duration");
    std::vector<GenerationEnemyConfig> streams;
    if (const json* list = r.Array("Enemies")) {
        const std::string listPath = ChildPath(r.Path(), "Enemies");
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Each stream has its own reader on the wave's sink, and its path continues the
            // wave's, so a fault can be traced to both the wave and the stream index, counted from
            // 0.
            ObjectReader s((*list)[i], ChildPath(listPath, i), r.Sink());
            const auto type = s.Enum<EnemyType>("EnemyType");
            // The key must match the data files letter for letter, so its spelling can change only
            // together with them.
            const float interval = s.Number("GenerationInverval");
            s.Finish();
            streams.emplace_back(type, interval);
        }
    }
    return WaveData(std::move(title), duration, std::move(streams));
}

LevelData ReadLevel(ObjectReader& r) {
    const int level = r.Integer("Level");
    const int maxExp = r.Integer("MaxExp");
    return LevelData(level, maxExp);
}

LevelUpData ReadLevelUp(ObjectReader& r) {
    const auto type = r.Enum<LevelUpType>("LevelUpType");
    const bool waveStep = r.OptionalFlag("EnemiesWaveStep", false);
    return LevelUpData(type, waveStep);
}

/// Reads `{ "<tableKey>": [ record, ... ] }`, keeping the records that read without a problem.
template <class Record, class ReadRecord>
std::vector<Record> ReadTable(const std::string& text, const std::string& file, const char* tableKey,
                              DataProblems& problems, SourceIndex* sourceIndex, ReadRecord readRecord) {
    ProblemSink sink(file, problems);
    std::vector<Record> records;
    const json root = data_detail::ParseFile(text, sink);
    if (root.is_discarded()) {
        return records;
    }
    ObjectReader top(root, "", sink);
    const json* table = top.Array(tableKey);
    // Finish comes before the null test so that the top object is closed in both cases, with or
    // without a usable table.
    top.Finish();
    if (table == nullptr) {
        return records;
    }
    const std::string tablePath = ChildPath("", tableKey);
    for (std::size_t i = 0; i < table->size(); ++i) {
        ObjectReader r((*table)[i], ChildPath(tablePath, i), sink);
        Record record = readRecord(r);
        r.Finish();
        if (r.Ok()) {
            records.push_back(std::move(record));
            // Written in step with `records`, so entry n here belongs to record n there. With
            // three records of which the middle one is faulty, the profile holds two and the index
            // reads 0, 2. Entries are appended and nothing is cleared, so the caller passes an
            // empty index.
            if (sourceIndex != nullptr) {
                sourceIndex->push_back(i);
            }
        }
    }
    return records;
}

} // namespace

LevelsProfile ReadLevelsProfile(const std::string& text, const std::string& file, DataProblems& problems,
                                SourceIndex* sourceIndex) {
    return LevelsProfile(ReadTable<LevelData>(text, file, "levels", problems, sourceIndex, ReadLevel));
}

GunsProfile ReadGunsProfile(const std::string& text, const std::string& file, DataProblems& problems,
                            SourceIndex* sourceIndex) {
    return GunsProfile(ReadTable<GunData>(text, file, "guns", problems, sourceIndex, ReadGun));
}

EnemiesProfile ReadEnemiesProfile(const std::string& text, const std::string& file, DataProblems& problems,
                                  SourceIndex* sourceIndex) {
    return EnemiesProfile(ReadTable<EnemyData>(text, file, "enemies", problems, sourceIndex, ReadEnemy));
}

GameBalanceProfile ReadGameBalanceProfile(const std::string& text, const std::string& file,
                                          DataProblems& problems, SourceIndex* sourceIndex) {
    return GameBalanceProfile(ReadTable<WaveData>(text, file, "enemyWaves", problems, sourceIndex, ReadWave));
}

LevelUpProfile ReadLevelUpProfile(const std::string& text, const std::string& file, DataProblems& problems,
                                  SourceIndex* sourceIndex) {
    return LevelUpProfile(ReadTable<LevelUpData>(text, file, "levelUps", problems, sourceIndex, ReadLevelUp));
}

GameDataPaths GameDataPaths::In(const std::filesystem::path& dataDir) {
    return {dataDir / GameDataFiles::LEVELS, dataDir / GameDataFiles::GUNS, dataDir / GameDataFiles::ENEMIES,
            dataDir / GameDataFiles::WAVES, dataDir / GameDataFiles::LEVEL_UPS};
}

GameDataLoadResult LoadGameData(const GameDataPaths& files) {
    GameDataLoadResult result;
    auto data = std::make_shared<GameDataProfiles>();
    // Does the same steps for each profile; `read` decides the profile type, and each early exit
    // returns an empty profile of that type. The file name is stored first, so the sources carry
    // it even when reading fails.
    const auto load = [&](const std::filesystem::path& file, GameDataSources::Table& source, auto read) {
        source.file = file.generic_string();
        using Profile = decltype(read(std::string(), source.file, result.problems, &source.index));
        if (file.empty()) {
            return Profile();
        }
        wb::LoadErrors errors;
        const auto text = wb::ReadJsonText(file, errors);
        if (!text) {
            // The path inside the file stays empty because the fault concerns the file as a whole.
            // Taking the front relies on ReadJsonText leaving at least one error when it returns
            // no text.
            result.problems.push_back({source.file, "", errors.front().message});
            return Profile();
        }
        return read(*text, source.file, result.problems, &source.index);
    };
    auto& s = result.sources;
    // The order of these calls is the order of the files in the problem list.
    data->levelsProfile = load(files.levels, s.levels, ReadLevelsProfile);
    data->gunsProfile = load(files.guns, s.guns, ReadGunsProfile);
    data->enemiesProfile = load(files.enemies, s.enemies, ReadEnemiesProfile);
    data->enemyWavesProfile = load(files.enemyWaves, s.enemyWaves, ReadGameBalanceProfile);
    data->levelUpProfile = load(files.levelUps, s.levelUps, ReadLevelUpProfile);
    result.data = std::move(data);
    return result;
}

GameDataLoadResult LoadGameData(const std::filesystem::path& dataDir) {
    return LoadGameData(GameDataPaths::In(dataDir));
}
