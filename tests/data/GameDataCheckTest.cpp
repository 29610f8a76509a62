/*
 * Tests the checker of the designer data, on the shipped tables as they are and on temporary
 * copies that are each broken in one way. DataCopy builds such a copy from the real data files
 * plus a stub for each asset they name, Edit rewrites one of its JSON files, and the lines from
 * CheckGameData are compared in full, order included. The edits pick shipped records by position,
 * so reordering guns, enemies, waves or levels means revisiting the indices and the expected
 * lines.
 */
#include "data/GameDataCheck.h"
#include "data/GameDataLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The designer data as shipped: the build's copy when the tests run under CTest, else the source tree.
fs::path ShippedAssets() {
    const char* env = std::getenv("WB_ASSETS");
    // A variable that is set but empty counts as unset, so the source tree is used and not an
    // empty path.
    return env != nullptr && *env != 0 ? fs::path(env) : fs::path(WB_SOURCE_ASSETS);
}

/// The files of the assets the shipped records name: images by their own path, templates and
/// controllers by their path and ".json".
std::vector<std::string> NamedFiles(const fs::path& assetsDir) {
    // Goes through the real loader, so a record that the loader leaves out adds no files here.
    const auto loaded = LoadGameData(assetsDir / "data");
    std::vector<std::string> files;
    for (const auto& g : loaded.data->Guns()) {
        // An empty icon name has to be skipped: joined to the assets folder it would give the
        // folder itself, not a file to create.
        if (!g.GunIcon().empty()) {
            files.push_back(g.GunIcon());
        }
        // The list holds the addresses of the two strings, so both go through one loop without
        // being copied. An empty name would otherwise become the file ".json".
        for (const auto* t : {&g.PersonAnimation(), &g.WeaponPrefab()}) {
            if (!t->empty()) {
                files.push_back(*t + ".json");
            }
        }
    }
    // One enemy may name several templates, as look variants. A path named by two records is
    // listed twice, and SetUp then just writes the same stub again.
    for (const auto& e : loaded.data->Enemies()) {
        for (const auto& t : e.EnemyPrefabs()) {
            files.push_back(t + ".json");
        }
    }
    return files;
}

/// A private copy of the shipped data in which every named asset exists, to be broken one way per test.
class DataCopy : public testing::Test {
protected:
    void SetUp() override {
        // The name of a parameterised test holds a slash, as in
        // "ReportsOneLinePerProblem/MissingGun". Left in, it would make a nested folder, and
        // TearDown would leave the outer one behind.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test processes that run at the same time apart, and the test name
        // keeps the tests of one process apart.
        dir = fs::temp_directory_path() / ("wb_datacheck_" + std::to_string(getpid()) + "_" + name);
        // Clears what an interrupted run with the same process id may have left. A folder that
        // does not exist is no error.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        for (const auto& entry : fs::directory_iterator(ShippedAssets() / "data")) {
            if (entry.path().extension() == ".json") {
                fs::copy_file(entry.path(), dir / "data" / entry.path().filename());
            }
        }
        // Has to follow the copying above, because NamedFiles reads the tables from this copy.
        for (const auto& file : NamedFiles(dir)) {
            fs::create_directories((dir / file).parent_path());
            // The smallest template with a valid name. Images get the same text, so for them these
            // tests cover only that the file is there, not what it holds.
            std::ofstream(dir / file) << R"({"name": "Named"})";
        }
    }
    // Runs after a failed assertion too, so a failing test leaves no folder behind.
    void TearDown() override { fs::remove_all(dir); }

    // Changes one table of the copy through its parsed form; `file` is relative to the data
    // folder. The reading stream is a temporary and is closed before the writing stream truncates
    // the same file.
    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        json j;
        std::ifstream(dir / "data" / file) >> j;
        change(j);
        std::ofstream(dir / "data" / file) << j.dump(2);
    }
    /// `{data}` in the expected text stands for this copy's data folder.
    std::string Expand(std::string text) const {
        const std::string key = "{data}";
        // Replaces each occurrence, as a line may name two files: the one for the missing
        // GhostZombie record names both enemies.json and waves.json. The search starts over from
        // the beginning each time, so it ends only because the folder's own path does not contain
        // the key.
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
            text.replace(at, key.size(), (dir / "data").generic_string());
        }
        return text;
    }

    // The root of the copied assets: the tables lie in its "data" folder and the stubs at the
    // paths the records name.
    fs::path dir;
};

// Uses the real assets folder and no stubs, so a named asset that is absent fails here as well.
// Each problem becomes a failure of its own, which shows them all in one run.
TEST(ShippedData, HasNoFaults) {
    const DataProblems problems = FindGameDataProblems(ShippedAssets());
    for (const auto& p : problems)
        ADD_FAILURE() << p.ToString();
}

// The baseline for the broken copies: because the untouched copy gives no lines, each line
// reported after an edit comes from that edit.
TEST_F(DataCopy, ShippedDataWithEveryNamedAssetIsClean) {
    EXPECT_EQ(CheckGameData(dir), std::vector<std::string>{});
}

// Holds the shipped tables to more than the checker asks: it accepts 10 waves and a single level,
// while this test wants at least 12 and 40.
TEST_F(DataCopy, ShippedDataMeetsWhatTheBattleNeeds) {
    const auto data = LoadGameData(dir / "data").data;
    EXPECT_EQ(data->Guns().size(), 7u);
    EXPECT_GE(data->EnemyWaves().size(), 12u);
    EXPECT_GE(data->Levels().size(), 40u);
    // A set, so a kind that several streams spawn counts once. The six are all the enemy kinds but
    // Boss1, which the checker does not let a wave spawn.
    std::set<EnemyType> byWave8;
    for (std::size_t w = 0; w < 8; ++w) {
        for (const auto& s : data->EnemyWaves()[w].Enemies()) {
            byWave8.insert(s.EnemyType());
        }
    }
    EXPECT_EQ(byWave8.size(), 6u) << "every ordinary kind appears by wave 8";
    std::set<LevelUpType> kinds;
    for (const auto& s : data->LevelUpSchemes()) {
        kinds.insert(s.LevelUpType());
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(data->LevelUpSchemes()[0].LevelUpType(), LevelUpType::SmallArms)
        << "the first choice replaces the pistol, so it offers a small arm";
}

// One edit of one file in the data folder, with every line the checker must then give, in its
// order. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct Breakage {
    const char* name;
    const char* file;
    std::function<void(json&)> change;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Breakage. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const Breakage& b, std::ostream* os) {
    *os << b.name;
}

// Takes its folder and helpers from DataCopy; the second base only adds GetParam.
class BrokenCopy : public DataCopy, public testing::WithParamInterface<Breakage> {};

// The placeholders are filled in here and not in the table, since the folder is known only once
// SetUp has run for this very test.
TEST_P(BrokenCopy, ReportsOneLinePerProblem) {
    Edit(GetParam().file, GetParam().change);
    std::vector<std::string> expected;
    for (const auto& line : GetParam().expected) {
        expected.push_back(Expand(line));
    }
    EXPECT_EQ(CheckGameData(dir), expected);
}

// Most rows break one rule and expect one line. SecondRecordOfAGun expects two: turning record 2
// from Uzi into Shotgun makes a duplicate and also leaves Uzi without a record. Numeric limits are
// tried from the failing side, such as a recharge of 0.1 against the minimum of 0.2, or 9 waves
// against 10. An erase removes the record at that position, so index 5 must stay Rocket among the
// guns and GhostZombie among the enemies.
INSTANTIATE_TEST_SUITE_P(
    EachRule, BrokenCopy,
    testing::Values(
        Breakage{"TextForANumber",
                 "guns.json",
                 [](json& j) { j["guns"][3]["DamagePower"] = "ten"; },
                 {R"({data}/guns.json: /guns/3/DamagePower: expected a number, got "ten")"}},
        Breakage{"MissingGun",
                 "guns.json",
                 [](json& j) { j["guns"].erase(5); },
                 {"{data}/guns.json: /guns: no record for gun type Rocket"}},
        Breakage{"SecondRecordOfAGun",
                 "guns.json",
                 [](json& j) { j["guns"][2]["GunType"] = "Shotgun"; },
                 {"{data}/guns.json: /guns/2/GunType: a second Shotgun record; only the first one is used",
                  "{data}/guns.json: /guns: no record for gun type Uzi"}},
        Breakage{
            "DynamiteThatNeverGrows",
            "guns.json",
            [](json& j) { j["guns"][4]["DamageRadiusKoeff"] = 0; },
            {"{data}/guns.json: /guns/4/DamageRadiusKoeff: expected a number other than 0 (the explosion "
             "grows with it at each gun level)"}},
        Breakage{
            "PistolTooQuickToFire",
            "guns.json",
            [](json& j) { j["guns"][0]["RechargeTime"] = 0.1; },
            {"{data}/guns.json: /guns/0/RechargeTime: expected at least 0.2 (a shorter recharge restarts the "
             "turn toward the target before it ends, so the gun never fires), got 0.1"}},
        Breakage{"NineWaves",
                 "waves.json",
                 [](json& j) { j["enemyWaves"].get_ref<json::array_t&>().resize(9); },
                 {"{data}/waves.json: /enemyWaves: 9 waves, expected at least 10 (the boss fight comes from "
                  "wave 10)"}},
        Breakage{
            "StreamThatNeverWaits",
            "waves.json",
            [](json& j) { j["enemyWaves"][2]["Enemies"][1]["GenerationInverval"] = 0; },
            {"{data}/waves.json: /enemyWaves/2/Enemies/1/GenerationInverval: expected at least 0.1 s between "
             "two spawns, got 0"}},
        Breakage{
            "WaveOfThousandsOfStreams",
            "waves.json",
            [](json& j) {
                // A reference, so the streams are added to the document itself and not to a copy.
                auto& streams = j["enemyWaves"][0]["Enemies"];
                // Repeats a valid stream, so that the count is the only thing wrong and one line
                // about the wave is expected, not one for each stream.
                while (streams.size() < 2000)
                    streams.push_back(streams[0]);
            },
            {"{data}/waves.json: /enemyWaves/0/Enemies: 2000 streams, more than the 32 one wave may have"}},
        Breakage{"WaveWithoutTime",
                 "waves.json",
                 [](json& j) { j["enemyWaves"][0]["Duration"] = -5; },
                 {"{data}/waves.json: /enemyWaves/0/Duration: expected a number above 0, got -5"}},
        Breakage{
            "BossInAWave",
            "waves.json",
            [](json& j) { j["enemyWaves"][1]["Enemies"][0]["EnemyType"] = "Boss1"; },
            {"{data}/waves.json: /enemyWaves/1/Enemies/0/EnemyType: Boss1 comes with the boss fight, a wave "
             "cannot spawn it"}},
        Breakage{"KindAWaveNamesWithoutRecord",
                 "enemies.json",
                 [](json& j) { j["enemies"].erase(5); },
                 {"{data}/enemies.json: /enemies: no record for GhostZombie, which /enemyWaves/6 in "
                  "{data}/waves.json names"}},
        Breakage{"NoBoss",
                 "enemies.json",
                 [](json& j) { j["enemies"].erase(6); },
                 {"{data}/enemies.json: /enemies: no record for Boss1, which the boss fight needs"}},
        Breakage{"NoLookVariant",
                 "enemies.json",
                 [](json& j) { j["enemies"][1]["EnemyPrefabs"] = json::array(); },
                 {"{data}/enemies.json: /enemies/1/EnemyPrefabs: expected at least one template"}},
        Breakage{
            "PathOutOfTheAssets",
            "enemies.json",
            [](json& j) { j["enemies"][0]["EnemyPrefabs"][1] = "../../etc/passwd"; },
            {R"({data}/enemies.json: /enemies/0/EnemyPrefabs/1: expected a path inside the assets folder, )"
             R"(got "../../etc/passwd")"}},
        Breakage{
            "AbsolutePath",
            "guns.json",
            [](json& j) { j["guns"][0]["GunIcon"] = "/etc/passwd"; },
            {R"({data}/guns.json: /guns/0/GunIcon: expected a path inside the assets folder, got "/etc/passwd")"}},
        Breakage{"AssetNotThere",
                 "guns.json",
                 [](json& j) { j["guns"][1]["PersonAnimation"] = "controllers/x"; },
                 {"{data}/guns.json: /guns/1/PersonAnimation: no such asset: controllers/x.json"}},
        Breakage{"ImageNotThere",
                 "guns.json",
                 [](json& j) { j["guns"][2]["GunIcon"] = "sprites/none.png"; },
                 {"{data}/guns.json: /guns/2/GunIcon: no such asset: sprites/none.png"}},
        Breakage{
            "LevelNumbersWithAGap",
            "levels.json",
            [](json& j) { j["levels"][4]["Level"] = 6; },
            {"{data}/levels.json: /levels/4/Level: expected 5 (levels run 1, 2, 3 ... in order), got 6"}},
        Breakage{"LevelWithoutExperience",
                 "levels.json",
                 [](json& j) { j["levels"][0]["MaxExp"] = 0; },
                 {"{data}/levels.json: /levels/0/MaxExp: expected a number above 0, got 0"}},
        Breakage{"NoLevels",
                 "levels.json",
                 [](json& j) { j["levels"] = json::array(); },
                 {"{data}/levels.json: /levels: expected at least one level"}},
        Breakage{"NoSchemes",
                 "levelups.json",
                 [](json& j) { j["levelUps"] = json::array(); },
                 {"{data}/levelups.json: /levelUps: expected at least one level-up scheme"}}),
    [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

// The misspelt type makes the reader drop the Rocket record, so Rocket has no record afterwards,
// just as in the MissingGun row. Only the spelling may be reported here, because a second line
// would send the designer looking for a record that is there.
TEST_F(DataCopy, AFaultOfShapeDoesNotAlsoReportTheRecordAsMissing) {
    Edit("guns.json", [](json& j) { j["guns"][5]["GunType"] = "Rockt"; });
    const auto lines = CheckGameData(dir);
    ASSERT_EQ(lines.size(), 1u) << lines[1];
    EXPECT_NE(lines[0].find("/guns/5/GunType: expected one of"), std::string::npos) << lines[0];
}

// Removes a stub and leaves the tables alone, so the reference itself stays well formed. The kind
// lets a caller tell an absent file from wrong data without reading the message.
TEST_F(DataCopy, MissingAssetsAreToldApartFromFaults) {
    fs::remove(dir / "prefabs/enemies/Boss1.json");
    const DataProblems problems = FindGameDataProblems(dir);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, DataProblemKind::MissingAsset);
    EXPECT_EQ(
        problems[0].ToString(),
        Expand("{data}/enemies.json: /enemies/6/EnemyPrefabs/0: no such asset: prefabs/enemies/Boss1.json"));
}

TEST_F(DataCopy, ANamedTemplateIsReadAndItsOwnProblemsReported) {
    // The file exists and is valid JSON, so only reading its content can reveal the number where
    // the name should be. The expected line starts with the template's own path, not with that of
    // the enemies.json that names it.
    std::ofstream(dir / "prefabs/enemies/FatZombie.json") << R"({"name": 3})";
    const auto template_ = (dir / "prefabs/enemies/FatZombie.json").generic_string();
    EXPECT_EQ(CheckGameData(dir),
              std::vector<std::string>{template_ + ": /name: expected the object's name as a string"});
}

} // namespace
