/*
 * Brings pictures in from files and from the rendered frame, and hands them to the interface as
 * sprites. File bytes go through DecodePicture, and a failure at any stage comes back as an empty
 * optional. CreateSprite ties a picture to the interface by a name made from its id.
 */
#include "platform/render/Renderer.h"
#include "platform/resources/AssetFolder.h"
#include "platform/ui/UiModule.h"
#include "toolkit/images/ImageHelper.h"
#include "toolkit/images/PictureCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::optional<Texture2D> ReadPictureFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload reports a missing path as false instead of throwing, and folders are
    // turned away as well.
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    // Stream-buffer iterators take the bytes unformatted; ordinary stream iterators would skip
    // whitespace bytes and spoil the picture. A file that cannot be opened gives no bytes, which
    // DecodePicture answers with nullopt.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return DecodePicture(bytes);
}

} // namespace

std::optional<Texture2D> ImageHelper::LoadTextureFromAnywhere(const std::string& path,
                                                              const wb::AssetFolder* resources) {
    if (auto picture = ReadPictureFile(path))
        return picture;
    if (!resources)
        return std::nullopt;
    // "icons/star" is tried as "Resources/icons/star.png", then .jpg, then .jpeg; a file that
    // exists but does not decode does not end the search.
    for (const char* extension : {".png", ".jpg", ".jpeg"})
        if (auto file = resources->Resolve("Resources/" + path + extension))
            if (auto picture = ReadPictureFile(*file))
                return picture;
    return std::nullopt;
}

Sprite2D ImageHelper::CreateSprite(wb::UiModule& ui, const Texture2D& img, float pixelsPerUnit) {
    Sprite2D sprite;
    sprite.name = "picture/" + std::to_string(img.Id());
    sprite.rect = {0.0f, 0.0f, static_cast<float>(img.Width()), static_cast<float>(img.Height())};
    sprite.pivot = {0.5f, 0.5f};
    sprite.pixelsPerUnit = pixelsPerUnit;
    std::vector<std::uint8_t> rgba = img.ToRgbaTopDown();
    // Showing the same pixels again (an animation's frames) costs no new upload.
    const auto& images = ui.SpriteImages();
    const auto known = std::find_if(images.begin(), images.end(),
                                    [&](const wb::UiSpriteImage& i) { return i.name == sprite.name; });
    if (known == images.end() || known->width != img.Width() || known->height != img.Height() ||
        known->rgba != rgba)
        ui.AddSprite(sprite.name, img.Width(), img.Height(), std::move(rgba));
    return sprite;
}

std::pair<Texture2D, Sprite2D> ImageHelper::CreateSpriteWithEmptyTexture(wb::UiModule& ui, int w, int h,
                                                                         TextureFormat format) {
    Texture2D picture(w, h, format);
    // The sprite has to be made before the picture is moved into the result, since CreateSprite
    // reads its id, size and pixels.
    Sprite2D sprite = CreateSprite(ui, picture, 100.0f);
    return {std::move(picture), std::move(sprite)};
}

std::optional<Texture2D> ImageHelper::toTexture2D(wb::render::Renderer& rTex) {
    wb::render::Image frame;
    if (!rTex.Capture(frame) || frame.width <= 0 || frame.height <= 0)
        return std::nullopt;
    Texture2D picture = Texture2D::FromRgbaTopDown(frame.width, frame.height, frame.rgba.data(), true);
    picture.Apply();
    return picture;
}
