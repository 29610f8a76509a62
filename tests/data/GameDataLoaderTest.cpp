/*
 * Tests how JSON text becomes typed profiles, and the exact line that each kind of fault gives.
 * Most tests hand text straight to a reader, together with a file name that comes back in the
 * messages, and the reader adds what it finds to a DataProblems list from the caller. The faults
 * are rows of a table run by one parameterised test, which compares all the lines. The last two
 * tests cover what remains after a fault: the good records of a file, and an empty profile for a
 * file that cannot be opened.
 */
#include "data/GameDataLoader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Keeps the order of the problems, so a comparison with the result checks the order as well.
std::vector<std::string> Lines(const DataProblems& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) {
        out.push_back(p.ToString());
    }
    return out;
}

// A valid record without GunIcon, PersonAnimation and WeaponPrefab. The broken rows built from it
// expect no line about those three, which also shows that they are optional.
const std::string GUN_OK = R"({"GunType": "Uzi", "GunTitle": "Uzi", "MoveSpeed": 1, "DamageDistance": 10,
    "DamageRadius": 0, "DamagePower": 5, "RechargeTime": 1.2, "DamageRadiusKoeff": 0, "DamagePowerKoeff": 1.5})";

TEST(GameDataLoader, ReadsEveryFieldOfAGun) {
    DataProblems problems;
    const std::string text = R"({"guns": [{"GunType": "Rocket", "GunTitle": "Rocket", "MoveSpeed": 1.5,
        "DamageDistance": 18, "DamageRadius": 4, "DamagePower": 60, "RechargeTime": 4, "DamageRadiusKoeff": 0.75,
        "DamagePowerKoeff": 20, "GunIcon": "sprites/guns/Rocket.png", "PersonAnimation": "controllers/a.json",
        "WeaponPrefab": "prefabs/b.json"}]})";
    const GunsProfile profile = ReadGunsProfile(text, "guns.json", problems);
    // The message is built only when the assertion fails, and then the list has a first line to
    // show.
    ASSERT_TRUE(problems.empty()) << Lines(problems)[0];
    ASSERT_EQ(profile.Guns().size(), 1u);
    const GunData& g = profile.Guns()[0];
    EXPECT_EQ(g.GunType(), GunType::Rocket);
    EXPECT_EQ(g.GunTitle(), "Rocket");
    // Exact comparison works for these floats: 1.5, 0.75 and the whole numbers all have an exact
    // binary form.
    EXPECT_EQ(g.MoveSpeed(), 1.5f);
    EXPECT_EQ(g.DamageDistance(), 18.0f);
    EXPECT_EQ(g.DamageRadius(), 4.0f);
    EXPECT_EQ(g.DamagePower(), 60.0f);
    EXPECT_EQ(g.RechargeTime(), 4.0f);
    EXPECT_EQ(g.DamageRadiusKoeff(), 0.75f);
    EXPECT_EQ(g.DamagePowerKoeff(), 20.0f);
    EXPECT_EQ(g.GunIcon(), "sprites/guns/Rocket.png");
    EXPECT_EQ(g.PersonAnimation(), "controllers/a.json");
    EXPECT_EQ(g.WeaponPrefab(), "prefabs/b.json");
}

TEST(GameDataLoader, ReadsWavesEnemiesLevelsAndSchemes) {
    // All four readers add to this one list, so the single check after them covers every text.
    DataProblems problems;
    const auto waves = ReadGameBalanceProfile(R"({"enemyWaves": [{"Title": "One", "Duration": 30, "Enemies": [
        {"EnemyType": "DogZombie", "GenerationInverval": 1.5}]}, {"Duration": 40, "Enemies": []}]})",
                                              "waves.json", problems);
    const auto enemies = ReadEnemiesProfile(R"({"enemies": [{"EnemyType": "FatZombie", "MoveSpeed": 0.6,
        "EnemyPrefabs": ["prefabs/a.json", "prefabs/b.json"], "Life": 90, "Damage": 20}]})",
                                            "enemies.json", problems);
    const auto levels =
        ReadLevelsProfile(R"({"levels": [{"Level": 1, "MaxExp": 8}]})", "levels.json", problems);
    const auto schemes = ReadLevelUpProfile(
        R"({"levelUps": [{"LevelUpType": "AdditionalWeapon", "EnemiesWaveStep": true}, {"LevelUpType": "Player"}]})",
        "levelups.json", problems);
    ASSERT_TRUE(problems.empty()) << Lines(problems)[0];

    ASSERT_EQ(waves.EnemyWaves().size(), 2u);
    EXPECT_EQ(waves.EnemyWaves()[0].Title(), "One");
    EXPECT_EQ(waves.EnemyWaves()[0].Duration(), 30.0f);
    ASSERT_EQ(waves.EnemyWaves()[0].Enemies().size(), 1u);
    EXPECT_EQ(waves.EnemyWaves()[0].Enemies()[0].EnemyType(), EnemyType::DogZombie);
    EXPECT_EQ(waves.EnemyWaves()[0].Enemies()[0].GenerationInverval(), 1.5f);
    // The second wave has no title and no streams, and the reader accepts both. Rules about the
    // content of a wave belong to the data check, not to reading.
    EXPECT_EQ(waves.EnemyWaves()[1].Title(), "") << "the title is optional";
    EXPECT_TRUE(waves.EnemyWaves()[1].Enemies().empty());

    ASSERT_EQ(enemies.Enemies().size(), 1u);
    EXPECT_EQ(enemies.Enemies()[0].EnemyType(), EnemyType::FatZombie);
    // 0.6 has no exact binary form, but the parsed number narrowed to a float is the same float as
    // the literal 0.6f, so exact comparison still holds.
    EXPECT_EQ(enemies.Enemies()[0].MoveSpeed(), 0.6f);
    EXPECT_EQ(enemies.Enemies()[0].EnemyPrefabs(),
              (std::vector<std::string>{"prefabs/a.json", "prefabs/b.json"}));
    EXPECT_EQ(enemies.Enemies()[0].Life(), 90.0f);
    EXPECT_EQ(enemies.Enemies()[0].Damage(), 20.0f);

    ASSERT_EQ(levels.Levels().size(), 1u);
    EXPECT_EQ(levels.Levels()[0].Level(), 1);
    EXPECT_EQ(levels.Levels()[0].MaxExp(), 8);

    ASSERT_EQ(schemes.LevelUps().size(), 2u);
    EXPECT_EQ(schemes.LevelUps()[0].LevelUpType(), LevelUpType::AdditionalWeapon);
    EXPECT_TRUE(schemes.LevelUps()[0].EnemiesWaveStep());
    EXPECT_FALSE(schemes.LevelUps()[1].EnemiesWaveStep()) << "the wave-step flag is optional";
}

/// One broken file of some profile and the exact line it must give.
struct BrokenFile {
    const char* name;
    // The readers return different profile types, so each is wrapped to return its record count
    // and fit this one signature. The test ignores the count and looks only at the problems.
    std::function<std::size_t(const std::string&, DataProblems&)> read;
    std::string text;
    std::string expected;
    /// Further lines, when the fault shows in more than one place.
    std::vector<std::string> more = {};
};

// Makes GoogleTest print the row's name on a failure. It must stay in the namespace of BrokenFile
// to be found.
void PrintTo(const BrokenFile& f, std::ostream* os) {
    *os << f.name;
}

// This wrapper and the four below fix the file name that each expected line has to start with. No
// such file is opened, since the text comes from the row.
auto GUNS = [](const std::string& t, DataProblems& p) {
    return ReadGunsProfile(t, "assets/data/guns.json", p).Guns().size();
};
auto ENEMIES = [](const std::string& t, DataProblems& p) {
    return ReadEnemiesProfile(t, "assets/data/enemies.json", p).Enemies().size();
};
auto WAVES = [](const std::string& t, DataProblems& p) {
    return ReadGameBalanceProfile(t, "assets/data/waves.json", p).EnemyWaves().size();
};
auto LEVELS = [](const std::string& t, DataProblems& p) {
    return ReadLevelsProfile(t, "assets/data/levels.json", p).Levels().size();
};
auto LEVEL_UPS = [](const std::string& t, DataProblems& p) {
    return ReadLevelUpProfile(t, "assets/data/levelups.json", p).LevelUps().size();
};

// Builds a file of two guns in which only the second is broken, so the expected path is /guns/1
// and a reader that always reported index 0 would fail. For example, replacing `"DamagePower": 5`
// by `"DamagePower": "ten"` leaves record 0 untouched and gives one line, for /guns/1/DamagePower.
std::string GunsWithSecond(const std::string& from, const std::string& to) {
    std::string broken = GUN_OK;
    // Replaces the first match only. `from` must occur in GUN_OK letter for letter, spaces
    // included: otherwise find returns npos and replace throws std::out_of_range.
    broken.replace(broken.find(from), from.size(), to);
    return R"({"guns": [)" + GUN_OK + ", " + broken + "]}";
}

class BrokenDataFile : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenDataFile, NamesFilePathAndWhatWasExpected) {
    DataProblems problems;
    GetParam().read(GetParam().text, problems);
    // Compares the whole list, so a line too many fails the row just like a wrong one. The rows
    // list further lines in `more`, in the order the reader gives them.
    std::vector<std::string> expected{GetParam().expected};
    expected.insert(expected.end(), GetParam().more.begin(), GetParam().more.end());
    EXPECT_EQ(Lines(problems), expected);
}

// Some rows differ only in the layer that catches them. 1e39 fits a double but not a float, whose
// largest value is about 3.4e38, so it parses and is reported by its field; 1e400 overflows the
// double, so the parser stops and gives a line and column. 3000000000 is above 2147483647, the
// largest 32-bit int. MisspeltField adds MovSpeed beside a correct MoveSpeed, so no missing field
// is reported as well, while WrongTableName gives two lines because keys are case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    EachKind, BrokenDataFile,
    testing::Values(
        BrokenFile{"TextForANumber", GUNS, GunsWithSecond(R"("DamagePower": 5)", R"("DamagePower": "ten")"),
                   R"(assets/data/guns.json: /guns/1/DamagePower: expected a number, got "ten")"},
        BrokenFile{"MissingField", GUNS, GunsWithSecond(R"("RechargeTime": 1.2, )", ""),
                   "assets/data/guns.json: /guns/1/RechargeTime: missing, expected a number"},
        BrokenFile{
            "UnknownGunType", GUNS, GunsWithSecond(R"("Uzi", "GunTitle")", R"("Pistl", "GunTitle")"),
            R"(assets/data/guns.json: /guns/1/GunType: expected one of Pistol, Shotgun, Uzi, Automat, )"
            R"(Dynamite, Rocket, Boomerang, got "Pistl")"},
        BrokenFile{
            "CountIsNoGunType", GUNS, GunsWithSecond(R"("Uzi", "GunTitle")", R"("Count", "GunTitle")"),
            R"(assets/data/guns.json: /guns/1/GunType: expected one of Pistol, Shotgun, Uzi, Automat, )"
            R"(Dynamite, Rocket, Boomerang, got "Count")"},
        BrokenFile{
            "MisspeltField", GUNS, GunsWithSecond(R"("MoveSpeed")", R"("MovSpeed": 1, "MoveSpeed")"),
            "assets/data/guns.json: /guns/1/MovSpeed: unknown field, expected one of GunType, GunTitle, "
            "MoveSpeed, DamageDistance, DamageRadius, DamagePower, RechargeTime, DamageRadiusKoeff, "
            "DamagePowerKoeff, GunIcon, PersonAnimation, WeaponPrefab"},
        BrokenFile{"AssetNotAText", GUNS, GunsWithSecond(R"("MoveSpeed")", R"("GunIcon": 3, "MoveSpeed")"),
                   "assets/data/guns.json: /guns/1/GunIcon: expected a text, got 3"},
        BrokenFile{
            "OutOfFloatRange", GUNS, GunsWithSecond(R"("DamagePower": 5)", R"("DamagePower": 1e39)"),
            "assets/data/guns.json: /guns/1/DamagePower: expected a number within the 32-bit float range, "
            "got 1e+39"},
        BrokenFile{"TemplateNotAText", ENEMIES,
                   R"({"enemies": [{"EnemyType": "Zombie", "MoveSpeed": 1, "EnemyPrefabs": ["a.json", 7],
                       "Life": 25, "Damage": 8}]})",
                   "assets/data/enemies.json: /enemies/0/EnemyPrefabs/1: expected a text, got 7"},
        BrokenFile{
            "TemplatesNotAnArray", ENEMIES,
            R"({"enemies": [{"EnemyType": "Zombie", "MoveSpeed": 1, "EnemyPrefabs": "a.json",
                       "Life": 25, "Damage": 8}]})",
            R"(assets/data/enemies.json: /enemies/0/EnemyPrefabs: expected an array of texts, got "a.json")"},
        BrokenFile{
            "StreamKind", WAVES,
            R"({"enemyWaves": [{"Duration": 30, "Enemies": [{"EnemyType": "Zombie", "GenerationInverval": 2},
                       {"EnemyType": "Dog", "GenerationInverval": 2}]}]})",
            R"(assets/data/waves.json: /enemyWaves/0/Enemies/1/EnemyType: expected one of Zombie, DogZombie, )"
            R"(FatZombie, ShootZombie, CrawlingZombie, GhostZombie, Boss1, got "Dog")"},
        BrokenFile{"StreamNotAnObject", WAVES, R"({"enemyWaves": [{"Duration": 30, "Enemies": [12]}]})",
                   "assets/data/waves.json: /enemyWaves/0/Enemies/0: expected an object, got 12"},
        BrokenFile{"FractionalLevel", LEVELS, R"({"levels": [{"Level": 1.5, "MaxExp": 8}]})",
                   "assets/data/levels.json: /levels/0/Level: expected a whole number, got 1.5"},
        BrokenFile{
            "HugeExperience", LEVELS, R"({"levels": [{"Level": 1, "MaxExp": 3000000000}]})",
            "assets/data/levels.json: /levels/0/MaxExp: expected a whole number within the 32-bit range, "
            "got 3000000000"},
        BrokenFile{"FlagNotABoolean", LEVEL_UPS,
                   R"({"levelUps": [{"LevelUpType": "Player", "EnemiesWaveStep": 1}]})",
                   "assets/data/levelups.json: /levelUps/0/EnemiesWaveStep: expected true or false, got 1"},
        BrokenFile{"WrongTableName",
                   LEVEL_UPS,
                   R"({"levelups": []})",
                   "assets/data/levelups.json: /levelUps: missing, expected an array",
                   {"assets/data/levelups.json: /levelups: unknown field, expected one of levelUps"}},
        BrokenFile{"RootNotAnObject", LEVELS, R"([1, 2])",
                   "assets/data/levels.json: expected an object, got [1,2]"},
        BrokenFile{"SyntaxError", LEVELS, "{\"levels\": [\n  {\"Level\": 1,, \"MaxExp\": 8}]}",
                   "assets/data/levels.json: not valid JSON: parse error at line 2, column 15: syntax error "
                   "while parsing "
                   "object key "
                   "- unexpected ','; expected string literal"},
        BrokenFile{
            "NumberPastDoubleRange", LEVELS, R"({"levels": [{"Level": 1, "MaxExp": 1e400}]})",
            "assets/data/levels.json: not valid JSON: parse error at line 1, column 36: number overflow "
            "parsing '1e400'"},
        BrokenFile{"DeepNesting", LEVELS,
                   R"({"levels": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                   "assets/data/levels.json: nesting deeper than 64 levels"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// The second of three records has a text for MaxExp. It costs only itself: the reader goes on, and
// level 3 moves up to position 1 of the profile.
TEST(GameDataLoader, ARecordWithAProblemIsLeftOutAndTheOthersKept) {
    DataProblems problems;
    SourceIndex index;
    const auto levels = ReadLevelsProfile(
        R"({"levels": [{"Level": 1, "MaxExp": 8}, {"Level": 2, "MaxExp": "x"}, {"Level": 3, "MaxExp": 18}]})",
        "levels.json", problems, &index);
    ASSERT_EQ(problems.size(), 1u);
    ASSERT_EQ(levels.Levels().size(), 2u);
    EXPECT_EQ(levels.Levels()[1].Level(), 3);
    // The index gives, for each kept record, its position in the file: kept record 0 was 0 and
    // kept record 1 was 2. Without it the positions after a dropped record would no longer match
    // the file.
    EXPECT_EQ(index, (SourceIndex{0, 2}));
}

// The folder does not exist, so each of the five tables adds one problem of its own, and
// levels.json comes first.
TEST(GameDataLoader, AMissingFileIsOneProblemAndAnEmptyProfile) {
    const auto result = LoadGameData("/nonexistent/wavebreak/data");
    ASSERT_EQ(result.problems.size(), 5u);
    EXPECT_EQ(result.problems[0].ToString(),
              "/nonexistent/wavebreak/data/levels.json: cannot be opened (No such file or directory)");
    // The data object exists even when nothing could be read, with empty tables in it. An
    // assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(result.data, nullptr);
    EXPECT_TRUE(result.data->Guns().empty());
}

} // namespace
