/*
 * Checks that registered records survive a trip through JSON, both as save files and as arrays in
 * a text. The SaveFiles fixture registers PlayerSave, moves the data folders to a temporary place
 * and records the log, so each test starts without saves. The error counts matter as much as the
 * results: a missing save is silent, while a refused name or a damaged file is logged.
 */
#include "toolkit/io/SaveLoadManager.h"
#include "IoFolders.h"
#include "platform/serialize/TypeRegistry.h"
#include "support/LogRecorder.h"
#include "toolkit/io/JsonHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// The defaulted comparison covers every field, so a test can compare a whole record after loading.
struct PlayerSave {
    int level = 0;
    std::string name;
    std::vector<float> scores;
    friend bool operator==(const PlayerSave&, const PlayerSave&) = default;
};

// Deliberately absent from RegisterSaveTypes, to show that a type unknown to the registry cannot
// be saved.
struct Unregistered {
    int x = 0;
};

// Runs for each SaveFiles test and again in JsonArrays, so registering the same type repeatedly
// has to work.
void RegisterSaveTypes() {
    wb::TypeRegistry::Global()
        .Struct<PlayerSave>("PlayerSave")
        .Field("level", &PlayerSave::level)
        .Field("name", &PlayerSave::name)
        .Field("scores", &PlayerSave::scores);
}

// A file that cannot be opened gives an empty text, not an exception.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SaveFiles : public ::testing::Test {
protected:
    SaveFiles() { RegisterSaveTypes(); }
    wb::test::IoFolders folders;
    wb::test::LogRecorder log;
};

TEST_F(SaveFiles, ARecordIsSavedUnderItsTypeNameAndSuffixAndReadBack) {
    // 1.5 and 2.0 are exact in binary, so the scores can be compared for equality after passing
    // through text.
    const PlayerSave save{7, "Ada", {1.5f, 2.0f}};
    ASSERT_TRUE(SaveLoadManager::SaveAsJson(save, "_1"));
    const auto file = folders.Saves() / "PlayerSave_1.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string text = ReadText(file);
    // The name and the keys hold no line break, so one in the file can only come from the layout.
    EXPECT_NE(text.find('\n'), std::string::npos) << "pretty-printed";
    EXPECT_EQ(nlohmann::json::parse(text)["name"], "Ada");

    EXPECT_EQ(SaveLoadManager::LoadFromJsonAtPersistentDataPath<PlayerSave>("_1"), save);
    EXPECT_EQ(SaveLoadManager::LoadFromJsonAtPersistentDataPath<PlayerSave>("_2"), std::nullopt);
    // Saving again replaces the file.
    ASSERT_TRUE(SaveLoadManager::SaveAsJson(PlayerSave{8, "Ada", {}}, "_1"));
    EXPECT_EQ(SaveLoadManager::LoadFromJsonAtPersistentDataPath<PlayerSave>("_1")->level, 8);

    EXPECT_TRUE(SaveLoadManager::RemoveSavedFile<PlayerSave>("_1"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(SaveLoadManager::LoadFromJsonAtPersistentDataPath<PlayerSave>("_1"), std::nullopt);
    // This also covers the two loads of absent files above: finding no save is not an error.
    EXPECT_EQ(log.Count(wb::log::Level::Error), 0);
}

TEST_F(SaveFiles, ASuffixThatCouldLeaveTheFolderIsRefused) {
    // The suffix becomes part of the file name, so separators and ".." must be refused. The last
    // entry passes its length of 3 because a string built from the bare literal would end at the
    // zero byte.
    for (const std::string& suffix :
         std::vector<std::string>{"/../../escaped", "/x", "..", "_..", "a\\b", std::string("_\0x", 3)}) {
        EXPECT_FALSE(SaveLoadManager::SaveAsJson(PlayerSave{}, suffix)) << suffix;
        EXPECT_FALSE(SaveLoadManager::LoadFromJsonAtPersistentDataPath<PlayerSave>(suffix)) << suffix;
        EXPECT_FALSE(SaveLoadManager::RemoveSavedFile<PlayerSave>(suffix)) << suffix;
    }
    // Six suffixes times three operations, each logging one error.
    EXPECT_EQ(log.Count(wb::log::Level::Error), 18);
    EXPECT_EQ(log.Lines().front().text, "SaveLoadManager: the save name \"PlayerSave/../../escaped\" is "
                                        "refused: it may hold no '/', '\\' or \"..\"");
    EXPECT_FALSE(std::filesystem::exists(folders.Root() / "escaped.json"));
    EXPECT_FALSE(SaveLoadManager::SaveAsJson(Unregistered{}, "_1"));
}

TEST_F(SaveFiles, ADamagedSaveReadsAsNoneAndNamesTheFile) {
    std::filesystem::create_directories(folders.Saves());
    // The text is valid JSON, but "level" holds a string where the record has an integer, so the
    // failure comes from the type check and not from the parser.
    std::ofstream(folders.Saves() / "PlayerSave_1.json") << R"({"level": "seven"})";
    EXPECT_EQ(SaveLoadManager::LoadFromJsonAtPersistentDataPath<PlayerSave>("_1"), std::nullopt);
    // Has to stop the test on failure, since back() below needs at least one line.
    ASSERT_EQ(log.Count(wb::log::Level::Error), 1);
    EXPECT_NE(log.Lines().back().text.find("PlayerSave_1.json: /level: expected an integer"),
              std::string::npos)
        << log.Lines().back().text;
}

TEST_F(SaveFiles, ClearingTheDataRemovesItsFilesButNotItsFolders) {
    ASSERT_TRUE(SaveLoadManager::SaveAsJson(PlayerSave{}, "_1"));
    std::filesystem::create_directories(folders.Saves() / "inner");
    // Lies one level down: only files directly in the saves folder are removed, and subfolders
    // keep their content.
    std::ofstream(folders.Saves() / "inner" / "kept.txt") << "kept";
    SaveLoadManager::ClearPersistentData();
    EXPECT_FALSE(std::filesystem::exists(folders.Saves() / "PlayerSave_1.json"));
    EXPECT_TRUE(std::filesystem::exists(folders.Saves() / "inner" / "kept.txt"));
}

TEST(JsonArrays, AreWrittenAsTheItemsOfAWrapper) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[1,2]})"), (std::vector<int>{1, 2}));
    // The second argument asks for line breaks; FromJson reads either layout.
    const std::string pretty = JsonHelper::ToJson(std::vector<std::string>{"a"}, true);
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    EXPECT_EQ(JsonHelper::FromJson<std::string>(pretty), std::vector<std::string>{"a"});

    RegisterSaveTypes();
    const std::vector<PlayerSave> saves{{1, "a", {}}, {2, "b", {0.5f}}};
    EXPECT_EQ(JsonHelper::FromJson<PlayerSave>(JsonHelper::ToJson(saves)), saves);

    // Created only now, so the count below covers just the bad texts: five inputs, one error each,
    // and an empty list every time.
    wb::test::LogRecorder log;
    for (const char* bad : {"", "[1,2]", R"({"Items": 5})", R"({"Items": ["x"]})", "{"})
        EXPECT_TRUE(JsonHelper::FromJson<int>(bad).empty()) << bad;
    EXPECT_EQ(log.Count(wb::log::Level::Error), 5);
}

} // namespace
