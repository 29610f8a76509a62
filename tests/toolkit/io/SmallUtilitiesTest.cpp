/*
 * Checks a set of small helpers that do not depend on each other: digests, text and colour
 * conversion, folder copies, the texture cache, and facts about the system and the screen. Tests
 * that need files build them in a temporary folder, and the cache test redirects the cache folder
 * through IoFolders. The network state is simulated by passing a folder of made-up interfaces to
 * the helper.
 */
#include "IoFolders.h"
#include "PictureArt.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"
#include "support/LogRecorder.h"
#include "toolkit/io/AspectRatioDeactivator.h"
#include "toolkit/io/FileSystemHelper.h"
#include "toolkit/io/SecurityHelper.h"
#include "toolkit/io/SystemInfoHelper.h"
#include "toolkit/io/TextConverter.h"
#include "toolkit/io/TextureCacher.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb::test {
namespace {

// Both helpers have to give the same digest. The last text is "é" as two UTF-8 bytes, so the
// digest is taken over bytes and not over characters.
TEST(Md5, OfKnownTextsInBothHelpers) {
    const std::pair<const char*, const char*> known[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
    };
    for (const auto& [text, digest] : known) {
        EXPECT_EQ(SecurityHelper::Md5Sum(text), digest) << text;
        EXPECT_EQ(TextConverter::Md5Sum(text), digest) << text;
    }
}

// The text is read as one hexadecimal number whose lowest 24 bits are the colour. "80" is
// therefore 0x000080, a blue of 128/255, and "12FF0000" loses its leading 12 and is plain red.
TEST(StringToColor, ReadsHexadecimalRedGreenBlue) {
    LogRecorder log;
    // The result for an empty text and for one that is not hexadecimal.
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const std::pair<const char*, Color> cases[] = {
        {"", grey},
        {"FF0000", {1, 0, 0, 1}},
        {"00ff00", {0, 1, 0, 1}},
        {"0000FF", {0, 0, 1, 1}},
        {"FF8000", {1, 128.0f / 255.0f, 0, 1}},
        {"80", {0, 0, 128.0f / 255.0f, 1}},
        {"12FF0000", {1, 0, 0, 1}}, // higher bits are ignored
        {"ABCDEF12FF0000", {1, 0, 0, 1}},
        {"zz", grey},
        {"#FF0000", grey},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(TextConverter::StringToColor(text), color) << text;
    // Only "zz" and "#FF0000" warn; the empty text gives grey silently.
    EXPECT_EQ(log.Count(log::Level::Warning), 2);
    EXPECT_EQ(log.Count(log::Level::Warning, "StringToColor: \"zz\" is not a hexadecimal colour"), 1);
}

TEST(BytesArrays, HoldTwoBytesPerUtf16UnitLowFirst) {
    const std::string text = "A\xc3\xa9\xf0\x9f\x98\x80"; // A, é, and a face outside the 16-bit plane
    // "é" is 0x00E9, stored as 233, 0. The face is 0x1F600, which needs two units: 0xF600 splits
    // into 0xD83D (61, 216) and 0xDE00 (0, 222).
    const std::vector<std::uint8_t> bytes{65, 0, 233, 0, 61, 216, 0, 222};
    EXPECT_EQ(TextConverter::StringToBytesArray(text), bytes);
    EXPECT_EQ(TextConverter::BytesArrayToString(bytes), text);
    // A last byte without a partner is dropped, so the text stays the same.
    std::vector<std::uint8_t> odd = bytes;
    odd.push_back(66);
    EXPECT_EQ(TextConverter::BytesArrayToString(odd), text);
    // A lone surrogate reads as the replacement character.
    EXPECT_EQ(TextConverter::BytesArrayToString({61, 216, 65, 0}), "\xef\xbf\xbd"
                                                                   "A");
}

TEST(CopyFolder, CopiesEveryFileAndFolderOverwriting) {
    TempFolder dir;
    const auto from = dir.Path() / "from";
    const auto to = dir.Path() / "to";
    std::filesystem::create_directories(from / "sub" / "deeper");
    std::filesystem::create_directories(to);
    std::ofstream(from / "a.txt") << "new";
    std::ofstream(from / "sub" / "deeper" / "b.txt") << "b";
    // An older file of the same name is already there, so the copy has to replace it and not skip
    // it.
    std::ofstream(to / "a.txt") << "old";
    // The result reports failure: false after a complete copy, and true below for a missing source
    // folder.
    EXPECT_FALSE(FileSystemHelper::CopyFolder(from.string(), to.string()));
    std::ifstream a(to / "a.txt");
    std::string content;
    a >> content;
    EXPECT_EQ(content, "new");
    EXPECT_TRUE(std::filesystem::exists(to / "sub" / "deeper" / "b.txt"));
    EXPECT_TRUE(FileSystemHelper::CopyFolder((dir.Path() / "missing").string(), to.string()));
}

TEST(TextureCache, KeepsAPictureAsAPngNamedByTheMd5OfItsAddress) {
    IoFolders folders;
    const std::string url = "http://example.com/a.png";
    // The redirected cache folder is new, so nothing can be found before the first store.
    EXPECT_FALSE(TextureCacher::GetTexture(url));
    ASSERT_TRUE(TextureCacher::ToCache(url, Draw({"#.", "k "})));
    EXPECT_TRUE(std::filesystem::exists(folders.Cache() / "b876851593b9e119ed73f38561576bda.png"));
    const auto cached = TextureCacher::GetTexture(url);
    ASSERT_TRUE(cached);
    EXPECT_EQ(Read(*cached), (std::vector<std::string>{"#.", "k "}));
    // The same address gives the same file name, so the second picture replaces the first although
    // its size differs.
    ASSERT_TRUE(TextureCacher::ToCache(url, Draw({"k"})));
    EXPECT_EQ(Read(*TextureCacher::GetTexture(url)), std::vector<std::string>{"k"});
}

TEST(SystemInfo, TheInternetModeFollowsTheInterfacesThatAreUp) {
    // Stands in for the folder where Linux lists network interfaces: one subfolder each, with the
    // files "operstate" and "type", and a "wireless" folder for some.
    TempFolder net;
    const auto add = [&](const std::string& name, const std::string& state, const std::string& type,
                         bool wireless) {
        std::filesystem::create_directories(net.Path() / name);
        std::ofstream(net.Path() / name / "operstate") << state << "\n";
        std::ofstream(net.Path() / name / "type") << type << "\n";
        if (wireless)
            std::filesystem::create_directories(net.Path() / name / "wireless");
    };
    // Neither a loopback in state "unknown" nor a wired interface that is down counts as a
    // connection.
    add("lo", "unknown", "772", false);
    add("eth0", "down", "1", false);
    EXPECT_EQ(SystemInfoHelper::GetInternetMode(net.Path().string()), "none");
    add("wwan0", "up", "519", false);
    EXPECT_EQ(SystemInfoHelper::GetInternetMode(net.Path().string()), "mobile");
    // The mobile interface is still up at this point, so this also shows that wifi takes
    // precedence over it.
    add("wlan0", "up", "1", true);
    EXPECT_EQ(SystemInfoHelper::GetInternetMode(net.Path().string()), "wifi");
    EXPECT_EQ(SystemInfoHelper::GetInternetMode((net.Path() / "missing").string()), "none");
}

TEST(SystemInfo, IdentifiersAndScreenShapes) {
    const std::string id = SystemInfoHelper::GetMyDeviceUniqueIdentifier(true);
    EXPECT_EQ(id.size(), 32u);
    // The flag does not change the identifier here, and repeated calls agree.
    EXPECT_EQ(id, SystemInfoHelper::GetMyDeviceUniqueIdentifier(false));
    EXPECT_EQ(SystemInfoHelper::GenerateFakeId().size(), id.size());
    // The shape is the ratio of the sides: 1024/768 is about 1.33, while 1280/720 is about 1.78.
    EXPECT_TRUE(SystemInfoHelper::IsIPadAspectRatio({1024, 768}));
    EXPECT_FALSE(SystemInfoHelper::IsIPadAspectRatio({1280, 720}));
    // Here the screen is upright: 1125/2436 is about 0.46 against 0.56 for 720/1280.
    EXPECT_TRUE(SystemInfoHelper::IsIPhoneXAspectRatio({1125, 2436}));
    EXPECT_FALSE(SystemInfoHelper::IsIPhoneXAspectRatio({720, 1280}));
}

TEST(AspectRatioDeactivator, HidesItsObjectOnTheWrongScreenShape) {
    struct Case {
        glm::ivec2 screen;
        bool disableIfIPad;
        bool shown;
    };
    // The object stays visible exactly when the flag and the shape disagree. On 1024x768 it is
    // hidden with the flag set, and on 1280x720 it is hidden with the flag clear.
    for (const Case& c : {Case{{1024, 768}, true, false}, Case{{1024, 768}, false, true},
                          Case{{1280, 720}, true, true}, Case{{1280, 720}, false, false}}) {
        Engine engine{1};
        // Set before the first frame, so the component meets the intended shape when it runs.
        engine.Module<RenderModule>().SetScreenSize(c.screen.x, c.screen.y);
        GameObject& o = engine.CreateObject("Badge");
        o.AddComponent<AspectRatioDeactivator>().disableIfIPad = c.disableIfIPad;
        engine.Frame(0.01f);
        EXPECT_EQ(o.ActiveSelf(), c.shown) << c.screen.x << " " << c.disableIfIPad;
    }
}

} // namespace
} // namespace wb::test
