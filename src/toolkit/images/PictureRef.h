#pragma once
#include "platform/scene/Engine.h"
#include "platform/serialize/TypeRegistry.h"
#include "toolkit/images/Texture2D.h"

#include <memory>

/// A field that holds a picture: one given by code, or the image file (PNG or JPEG) at its asset
/// path, read on first use.
struct PictureRef : wb::AssetPath {
    PictureRef() = default;
    PictureRef(std::shared_ptr<const Texture2D> picture) : picture(std::move(picture)) {}

    /// The picture, or null when there is none (nothing set, or no readable file at the path).
    [[nodiscard]] std::shared_ptr<const Texture2D> Get(wb::Engine& engine) const;

private:
    mutable std::shared_ptr<const Texture2D> picture;
    mutable std::string loadedPath;
};
