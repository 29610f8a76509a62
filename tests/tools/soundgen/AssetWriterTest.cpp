/*
 * Checks the WAV encoder on a handful of samples, then the complete asset folder that
 * WriteSoundAssets produces, and last a write that has to fail. The fixture writes the folder once
 * before its first test and keeps the path and the report in static pointers, so its tests only
 * read them and can run in any order. Files are read back as raw bytes and their header fields
 * decoded by hand, independently of the encoder. The manifest is parsed as JSON and compared with
 * the identifier list below, where the position of a name is its index.
 */
#include "soundgen/AssetWriter.h"
#include "soundgen/SoundBank.h"
#include "soundgen/WavWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wb::soundgen {
namespace {

namespace fs = std::filesystem;

// The identifiers in the order the game numbers them.
constexpr std::array<const char*, 63> SOUND_IDS{"Click",
                                                "PistolShot1",
                                                "PistolShot2",
                                                "PistolShot3",
                                                "TakeExp1",
                                                "TakeExp2",
                                                "TakeExp3",
                                                "ShotgunShot1",
                                                "ShotgunShot2",
                                                "ShotgunShot3",
                                                "Rikoshet1",
                                                "Rikoshet2",
                                                "Rikoshet3",
                                                "Uzi1",
                                                "Uzi2",
                                                "Uzi3",
                                                "Uzi4",
                                                "Automat1",
                                                "Automat2",
                                                "Automat3",
                                                "DynamiteFitil",
                                                "DynamiteBoom",
                                                "RocketFly",
                                                "RocketBoom",
                                                "Boomerang1",
                                                "Boomerang2",
                                                "Boomerang3",
                                                "ZombieDie1",
                                                "ZombieDie2",
                                                "ZombieDie3",
                                                "ZombieAttack1",
                                                "ZombieAttack2",
                                                "MainPersDamage01",
                                                "MainPersDamage02",
                                                "MainPersDamage03",
                                                "MainPersDie",
                                                "LevelUpBackground",
                                                "WeaponRecharge",
                                                "MainPersUpgrade",
                                                "CrawlingZombieDie1",
                                                "CrawlingZombieDie2",
                                                "CrawlingZombieDie3",
                                                "CrawlingZombieDie4",
                                                "CrawlingZombieAttack1",
                                                "CrawlingZombieAttack2",
                                                "DogAttack1",
                                                "DogAttack2",
                                                "DogAttack3",
                                                "DogDie1",
                                                "DogDie2",
                                                "DogDie3",
                                                "EnemyFatAttack1",
                                                "EnemyFatAttack2",
                                                "EnemyFatDie1",
                                                "EnemyFatDie2",
                                                "GhostAttack1",
                                                "GhostAttack2",
                                                "GhostAttack3",
                                                "GhostDie1",
                                                "BossSirene",
                                                "BossThrowFireball",
                                                "BossGo1",
                                                "BossDie1"};

// Stream buffer iterators copy the bytes unformatted, so values that happen to be whitespace are
// kept. A file that cannot be opened gives an empty vector, which the size check in
// ExpectPcmHeader then reports.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number of at most four bytes, starting from the last byte so that each
// step shifts the higher ones up. The bytes 0x22 0x56 give 0x56, then 0x5622 = 22050. Reading past
// the end throws through at().
std::uint32_t Field(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// Takes four bytes as text with no bounds check: the caller must know that at + 4 lies within the
// vector.
std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at),
            bytes.begin() + static_cast<std::ptrdiff_t>(at + 4)};
}

/// Checks the fields a player reads from a mono 16-bit 22050 Hz PCM file.
void ExpectPcmHeader(const std::vector<std::uint8_t>& wav, const std::string& what) {
    // Must come first, since Tag reads unchecked. A fatal failure leaves only this helper, and the
    // calling test carries on.
    ASSERT_GE(wav.size(), 44u) << what;
    EXPECT_EQ(Tag(wav, 0), "RIFF") << what;
    // The RIFF size leaves out the eight bytes of the tag and of the size field itself.
    EXPECT_EQ(Field(wav, 4, 4), wav.size() - 8) << what;
    EXPECT_EQ(Tag(wav, 8), "WAVE") << what;
    EXPECT_EQ(Tag(wav, 12), "fmt ") << what;
    EXPECT_EQ(Field(wav, 16, 4), 16u) << what;
    EXPECT_EQ(Field(wav, 20, 2), 1u) << what << ": PCM";
    EXPECT_EQ(Field(wav, 22, 2), 1u) << what << ": mono";
    EXPECT_EQ(Field(wav, 24, 4), 22050u) << what;
    // 22050 samples a second times 2 bytes each.
    EXPECT_EQ(Field(wav, 28, 4), 44100u) << what << ": byte rate";
    EXPECT_EQ(Field(wav, 32, 2), 2u) << what << ": block align";
    EXPECT_EQ(Field(wav, 34, 2), 16u) << what << ": bits";
    EXPECT_EQ(Tag(wav, 36), "data") << what;
    // The samples start right after the 44-byte header and run to the end of the file, with no
    // further chunk behind them.
    EXPECT_EQ(Field(wav, 40, 4), wav.size() - 44) << what;
}

TEST(WavWriter, EncodesRoundedClampedLittleEndianSamples) {
    // One sample for each case: silence, a value that needs rounding (0.5 * 32767 = 16383.5), the
    // negative extreme, and one beyond full scale.
    const std::vector<std::uint8_t> wav = EncodeWav({0.0f, 0.5f, -1.0f, 2.0f});
    ExpectPcmHeader(wav, "four samples");
    // Four samples of two bytes follow the header. Fatal, because the reads below would throw on a
    // shorter vector.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(Field(wav, 44, 2), 0u);
    EXPECT_EQ(Field(wav, 46, 2), 16384u) << "0.5 of 32767 rounds up";
    // Field returns the unsigned bit pattern, so -32767 shows up as 65536 - 32767 = 32769 =
    // 0x8001.
    EXPECT_EQ(Field(wav, 48, 2), 0x8001u) << "-1 is -32767";
    EXPECT_EQ(Field(wav, 50, 2), 32767u) << "out-of-range samples are clamped";
}

/// The whole set written once into a folder of its own.
class AssetWriterTest : public ::testing::Test {
protected:
    // Runs once for the suite, as rendering and writing the whole set for each test would repeat
    // the same work. The process id in the folder name keeps test processes running side by side
    // out of each other's files. A failed write is not caught here: tests look at report->error
    // themselves.
    static void SetUpTestSuite() {
        root = new fs::path(fs::path(::testing::TempDir()) / ("wb_soundgen_" + std::to_string(::getpid())));
        report = new WriteReport(WriteSoundAssets(*root));
    }
    static void TearDownTestSuite() {
        // The folder goes first, while root still holds its path.
        fs::remove_all(*root);
        delete root;
        delete report;
    }

    // Parses the file anew on each call. A missing or malformed manifest makes parse throw, which
    // fails the calling test.
    static nlohmann::json Manifest() {
        std::ifstream file(*root / MANIFEST_FILE);
        return nlohmann::json::parse(file);
    }

    // Static because the suite-wide setup has no fixture object to store them in; valid from
    // SetUpTestSuite until TearDownTestSuite.
    static fs::path* root;
    static WriteReport* report;
};

fs::path* AssetWriterTest::root = nullptr;
WriteReport* AssetWriterTest::report = nullptr;

TEST_F(AssetWriterTest, ManifestListsEverySoundIdInOrderWithFilesThatExist) {
    // An empty error means the write succeeded; without that the checks below would only repeat
    // the failure.
    ASSERT_EQ(report->error, "");
    const nlohmann::json manifest = Manifest();
    EXPECT_EQ(manifest["sampleRate"], 22050);
    const nlohmann::json& sounds = manifest["sounds"];
    // Fatal, so that the loop never indexes past the end of the JSON array.
    ASSERT_EQ(sounds.size(), SOUND_IDS.size());
    for (std::size_t i = 0; i < SOUND_IDS.size(); ++i) {
        EXPECT_EQ(sounds[i]["index"], i);
        EXPECT_EQ(sounds[i]["name"], SOUND_IDS[i]);
        // True for exactly one entry, LevelUpBackground; every other sound must be marked as not
        // looping.
        EXPECT_EQ(sounds[i]["loop"], std::string(SOUND_IDS[i]) == "LevelUpBackground") << SOUND_IDS[i];
        // Guards the access to files[0] on the next line, which is not allowed on an empty
        // constant array.
        ASSERT_GE(sounds[i]["files"].size(), 1u) << SOUND_IDS[i];
        EXPECT_EQ(sounds[i]["files"][0], std::string("sounds/") + SOUND_IDS[i] + "_0.wav");
        for (const auto& file : sounds[i]["files"])
            EXPECT_TRUE(fs::is_regular_file(*root / file.get<std::string>())) << file;
    }
    for (const char* track : {"menu", "battle", "results"}) {
        EXPECT_EQ(manifest["music"][track], std::string("sounds/music/") + track + ".wav");
        EXPECT_TRUE(fs::is_regular_file(*root / manifest["music"][track].get<std::string>())) << track;
    }
}

// Each group is a run of consecutive indices into SOUND_IDS: first 1 with count 3 covers
// PistolShot1 to PistolShot3. Sounds outside a run, such as Click at 0, have no entry. The run at
// 39 has count 3 and so ends at CrawlingZombieDie3, leaving index 42 ungrouped. The comparison
// covers the order of the groups too.
TEST_F(AssetWriterTest, ManifestGroupsAreTheRunsCallersPlayAsOneSound) {
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"first": 1, "count": 3}, {"first": 4, "count": 3}, {"first": 7, "count": 3}, {"first": 10, "count": 3},
        {"first": 13, "count": 4}, {"first": 17, "count": 3}, {"first": 24, "count": 3}, {"first": 27, "count": 3},
        {"first": 30, "count": 2}, {"first": 32, "count": 3}, {"first": 39, "count": 3}, {"first": 43, "count": 2},
        {"first": 45, "count": 3}, {"first": 48, "count": 3}, {"first": 51, "count": 2}, {"first": 53, "count": 2},
        {"first": 55, "count": 3}])");
    EXPECT_EQ(Manifest()["groups"], expected);
}

TEST_F(AssetWriterTest, EveryWrittenFileIsMono16BitPcmHoldingItsClip) {
    ASSERT_EQ(report->error, "");
    // Sounds, music tracks and the manifest: 67 files. This also pins one file per sound.
    EXPECT_EQ(report->files, 63 + 3 + 1);
    for (int i = 0; i < 63; ++i) {
        const std::vector<std::uint8_t> wav = ReadBytes(*root / SoundFile(i));
        ExpectPcmHeader(wav, SoundFile(i));
        // Renders the clip a second time and compares whole files byte for byte, which relies on
        // RenderSound giving the same samples on every call.
        EXPECT_EQ(wav, EncodeWav(RenderSound(i))) << SoundFile(i);
    }
    // Music is checked by header only; its samples are not rendered again here.
    for (MusicTrack track : MUSIC_TRACKS)
        ExpectPcmHeader(ReadBytes(*root / MusicFile(track)), MusicFile(track));
}

// Uses a folder of its own, apart from the fixture's, because the set must not be written here.
TEST(AssetWriter, ReportsTheFileItCannotWrite) {
    // A plain file where the sounds folder should be.
    const fs::path root =
        fs::path(::testing::TempDir()) / ("wb_soundgen_blocked_" + std::to_string(::getpid()));
    // Opening an output stream does not create missing folders, so the root has to exist before
    // the blocking file is placed in it.
    fs::create_directories(root);
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // writer runs.
    std::ofstream(root / "sounds") << "not a folder";
    const WriteReport report = WriteSoundAssets(root);
    // The message has to name the path that failed; the rest of its wording is left open.
    EXPECT_NE(report.error.find("sounds"), std::string::npos) << report.error;
    // A failed run leaves no manifest behind that would list sounds which were never written.
    EXPECT_FALSE(fs::exists(root / MANIFEST_FILE));
    fs::remove_all(root);
}

} // namespace
} // namespace wb::soundgen
