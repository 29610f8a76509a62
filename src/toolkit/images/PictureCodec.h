#pragma once
#include "toolkit/images/Texture2D.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The picture in PNG or JPEG bytes (a three-channel file gives a three-channel picture); none when
/// the bytes hold no picture.
[[nodiscard]] std::optional<Texture2D> DecodePicture(const std::vector<std::uint8_t>& bytes);
/// The picture as PNG bytes (four channels, opaque for a three-channel picture); empty for an empty
/// picture.
[[nodiscard]] std::vector<std::uint8_t> EncodeToPNG(const Texture2D& picture);
