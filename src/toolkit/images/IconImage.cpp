/*
 * Puts a picture file into an interface image by way of a sprite named after its path, which the
 * image then refers to by that same string.
 */
#include "toolkit/images/IconImage.h"

#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiModule.h"
#include "toolkit/images/ImageHelper.h"

#include <algorithm>

void IconImage::OnCreated() {
    if (auto* image = Owner().GetComponent<wb::Image>())
        ShowIcon(*image, icon);
}

void ShowIcon(wb::Image& image, const std::string& assetPath) {
    if (assetPath.empty())
        return;
    wb::Engine& engine = image.GetEngine();
    auto& ui = engine.Module<wb::UiModule>();
    const auto& known = ui.SpriteImages();
    const bool loaded = std::any_of(known.begin(), known.end(),
                                    [&](const wb::UiSpriteImage& i) { return i.name == assetPath; });
    // The sprite list is the cache: a path already there costs no file access, while one that
    // failed to load is tried again on each call.
    if (!loaded) {
        const auto file = engine.Module<wb::Resources>().Assets().Resolve(assetPath);
        const auto picture = file ? ImageHelper::LoadTextureFromAnywhere(file->string()) : std::nullopt;
        if (!picture)
            return;
        ui.AddSprite(assetPath, picture->Width(), picture->Height(), picture->ToRgbaTopDown());
    }
    image.sprite = assetPath;
}
