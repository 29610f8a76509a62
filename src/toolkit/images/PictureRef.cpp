/*
 * Loads a referenced picture on first use and keeps it until the path changes.
 */
#include "toolkit/images/PictureRef.h"

#include "platform/resources/Resources.h"
#include "toolkit/images/ImageHelper.h"

std::shared_ptr<const Texture2D> PictureRef::Get(wb::Engine& engine) const {
    if (path.empty() || path == loadedPath)
        return picture;
    // Noted before loading, so an unreadable path is tried once and then stays null.
    loadedPath = path;
    picture.reset();
    if (auto file = engine.Module<wb::Resources>().Assets().Resolve(path))
        if (auto loaded = ImageHelper::LoadTextureFromAnywhere(file->string()))
            picture = std::make_shared<const Texture2D>(std::move(*loaded));
    return picture;
}
