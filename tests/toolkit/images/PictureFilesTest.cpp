/*
 * Writes small pictures as PNG files into a temporary folder and checks that they come back with
 * the same pixels, first through ImageHelper and then through an animator that shows them in turn.
 * Draw turns rows of characters into a texture, EncodeToPNG and WriteFile put it on disk, and Read
 * turns a loaded texture back into rows for comparison. The animator test steps an engine by hand,
 * so its timing depends on the frame lengths passed in and not on the clock.
 */
#include "PictureArt.h"
#include "TestWav.h"
#include "platform/resources/AssetFolder.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "toolkit/images/ImageHelper.h"
#include "toolkit/images/ImagesTypesRegistration.h"
#include "toolkit/images/PictureCodec.h"
#include "toolkit/images/Sprite2DSimpleAnimator.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb::test {
namespace {

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // An output stream does not create missing folders, so they have to exist before the file is
    // opened.
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before a
    // test loads the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(PictureFiles, APngReadsBackTheSamePixelsTheRightWayUp) {
    TempFolder dir;
    // The two rows differ, so a picture loaded upside down would not compare equal.
    const Texture2D picture = Draw({"#. ", "k#."});
    WriteFile(dir.Path() / "p.png", EncodeToPNG(picture));
    const auto loaded = ImageHelper::LoadTextureFromAnywhere((dir.Path() / "p.png").string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Read(*loaded), Read(picture));
    EXPECT_EQ(loaded->Format(), TextureFormat::RGBA32);
}

TEST(PictureFiles, AMissingOrBrokenFileFallsBackToTheResourceOrGivesNone) {
    TempFolder dir;
    WriteFile(dir.Path() / "broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    WriteFile(dir.Path() / "Resources" / "Icons" / "star.png", EncodeToPNG(Draw({"#"})));
    const AssetFolder assets(dir.Path());
    // This file exists but does not decode, and no resource answers to its path either, so the
    // result is empty.
    EXPECT_FALSE(ImageHelper::LoadTextureFromAnywhere((dir.Path() / "broken.png").string(), &assets));
    EXPECT_FALSE(ImageHelper::LoadTextureFromAnywhere((dir.Path() / "none.png").string()));
    // A resource is named relative to the Resources folder and without its extension: "Icons/star"
    // finds Resources/Icons/star.png.
    const auto star = ImageHelper::LoadTextureFromAnywhere("Icons/star", &assets);
    ASSERT_TRUE(star);
    EXPECT_EQ(Read(*star), (std::vector<std::string>{"#"}));
    // A resource path cannot leave the assets folder.
    EXPECT_FALSE(ImageHelper::LoadTextureFromAnywhere("../Resources/Icons/star", &assets));
}

TEST(PictureSprites, AnAnimatorFlipsItsImageThroughTheFramesAtItsRate) {
    RegisterImagesTypes();
    TempFolder dir;
    // The frames differ in size, 2x2 and 1x1, so the size of the rectangle shows which one is on
    // screen.
    WriteFile(dir.Path() / "frames" / "a.png", EncodeToPNG(Draw({"##", "##"})));
    WriteFile(dir.Path() / "frames" / "b.png", EncodeToPNG(Draw({"."})));
    Engine engine{1};
    engine.Module<Resources>().SetAssets(AssetFolder(dir.Path()));
    engine.Module<Routines>();
    GameObject& o = engine.CreateObject("Flipbook");
    auto& rt = o.AddComponent<RectTransform>();
    auto& image = o.AddComponent<Image>();
    auto& animator = o.AddComponent<Sprite2DSimpleAnimator>();
    animator.fps = 10.0f;
    animator.frames.resize(2);
    animator.frames[0].path = "frames/a.png";
    animator.frames[1].path = "frames/b.png";

    std::vector<std::pair<int, glm::vec2>> seen;
    // At 10 fps a picture lasts 0.1 s, which is two steps of 0.05 s. The counter therefore reads
    // 0, 0, 1, 1 and then wraps to 0 for the last two steps.
    for (int i = 0; i < 6; ++i) {
        engine.Frame(0.05f);
        seen.emplace_back(animator.frameCounter, rt.SizeDelta());
    }
    // A flip every 0.1 s from the first frame on, each frame at its own size.
    const std::vector<std::pair<int, glm::vec2>> expected{{0, {2, 2}}, {0, {2, 2}}, {1, {1, 1}},
                                                          {1, {1, 1}}, {0, {2, 2}}, {0, {2, 2}}};
    EXPECT_EQ(seen, expected);
    // The image names the interface sprite that holds the frame's pixels, top row first.
    const auto& sprites = engine.Module<UiModule>().SpriteImages();
    const auto it =
        std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s.name == image.sprite; });
    // Stops the test here if the name is unknown, since the end iterator must not be dereferenced
    // below.
    ASSERT_NE(it, sprites.end());
    const std::vector<std::uint8_t> red{255, 0, 0, 255};
    std::vector<std::uint8_t> expectedPixels;
    // The last step shows frame 0 again, whose four '#' pixels are red: 4 x 4 = 16 bytes.
    for (int i = 0; i < 4; ++i)
        expectedPixels.insert(expectedPixels.end(), red.begin(), red.end());
    EXPECT_EQ(it->rgba, expectedPixels);
}

} // namespace
} // namespace wb::test
