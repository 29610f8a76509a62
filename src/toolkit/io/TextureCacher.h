#pragma once
#include "toolkit/images/Texture2D.h"

#include <optional>
#include <string>

/// Downloaded pictures kept as PNG files in the cache folder, named by the MD5 of their address.
class TextureCacher {
public:
    /// The cached picture of `url`; none when it is not cached.
    [[nodiscard]] static std::optional<Texture2D> GetTexture(const std::string& url);
    /// Caches `tex` as the picture of `url`, replacing an older one. False (logged) when it cannot be
    /// written.
    static bool ToCache(const std::string& url, const Texture2D& tex);
    /// "<cache folder>/<MD5 of url>.png".
    [[nodiscard]] static std::string CachePath(const std::string& url);
};
