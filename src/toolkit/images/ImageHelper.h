#pragma once
#include "toolkit/images/Sprite2D.h"
#include "toolkit/images/Texture2D.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wb {
class AssetFolder;
class UiModule;
namespace render {
class Renderer;
}
} // namespace wb

/// Which way of the screen an aspect ratio is measured.
enum class ScreenAspect { Horizontal = 0, Vertical = 1 };

/// Filters on pictures in memory. They work pixel by pixel and suit small pictures and one-off work,
/// not per-frame use. "Equal" colours compare all four channels within a tiny tolerance; "exactly"
/// compares red, green and blue as floats and ignores alpha.
class ImageHelper {
public:
    /// The four neighbour steps of the flood, in the order it tries them.
    static constexpr std::array<glm::ivec2, 4> moveDeltas{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    static constexpr wb::Color CLEAR_COLOR{0.0f, 0.0f, 0.0f, 0.0f};

    /// A copy of `src` (same size and format) with the alpha copied as the overload below does.
    [[nodiscard]] static Texture2D CopyAlpha(const Texture2D& src, bool onlyZero);
    /// Gives `dest` the alpha of `src` where both have the pixel; with `onlyZero`, only where the alpha
    /// of `src` is 0. Applies `dest`.
    static void CopyAlpha(const Texture2D& src, Texture2D& dest, bool onlyZero);
    /// Each pixel (1 - r, 1 - g, 1 - b, a).
    [[nodiscard]] static Texture2D InvertColors(const Texture2D& inTex);

    /// Floods from the four corners and clears every pixel it reaches that is not of `rangeColor`, so an
    /// outline of that colour keeps what it encloses. With `clearOncePoints` lone pixels of the colour
    /// (no neighbour of the colour) are cleared too.
    [[nodiscard]] static Texture2D RemoveBackground2(const Texture2D& tex, const wb::Color& rangeColor,
                                                     bool clearOncePoints);
    /// Sweeps every column from both ends and every row from both ends, clearing pixels of `texIn` up
    /// to the first one exactly of `rangeColor`; then clears in `texInSrc` every pixel whose alpha in
    /// `texIn` is 0. Applies both.
    static void RemoveBackground(Texture2D& texIn, const wb::Color& rangeColor, Texture2D& texInSrc);

    /// A new four-channel picture with a disc of `targetColor` stamped at every pixel of `inTex` that is
    /// exactly `sourceColor` (with `checkAlfaOnly`: whose alpha is at least that of `sourceColor`).
    [[nodiscard]] static Texture2D TextureFillCircles2(const Texture2D& inTex, const wb::Color& sourceColor,
                                                       const wb::Color& targetColor, int radius,
                                                       bool checkAlfaOnly);
    /// A new four-channel picture with a disc of `color` at every inner pixel whose red is at least
    /// `valGreaterOrEqual`.
    [[nodiscard]] static Texture2D TextureFillCircles(const Texture2D& inTex, float valGreaterOrEqual,
                                                      const wb::Color& color, int radius);

    /// Cuts the brightness: every pixel brighter than low + (high - low) × `clearPercent` becomes that
    /// grey. Logs the lowest and highest grey.
    [[nodiscard]] static Texture2D TextureToContours2(const Texture2D& inTex, float clearPercent);
    /// The Laplacian of the red channel on every inner pixel, as grey; the border is not written.
    [[nodiscard]] static Texture2D TextureToContours(const Texture2D& inTex);
    /// Greyscale ((r + g + b) / 3); none for no picture or an empty one.
    [[nodiscard]] static std::optional<Texture2D> TextureToBW(const Texture2D* inTex);

    /// A sprite over a new blank picture of that size and format, at 100 pixels per unit.
    [[nodiscard]] static std::pair<Texture2D, Sprite2D>
    CreateSpriteWithEmptyTexture(wb::UiModule& ui, int w, int h, TextureFormat format);
    /// A sprite over the whole picture with its pivot at the centre. The pixels are copied into the
    /// interface; a later change shows after another CreateSprite.
    [[nodiscard]] static Sprite2D CreateSprite(wb::UiModule& ui, const Texture2D& img, float pixelsPerUnit);
    /// The frame drawn so far on the renderer's surface as a three-channel picture; none when there is
    /// nothing to read (headless).
    [[nodiscard]] static std::optional<Texture2D> toTexture2D(wb::render::Renderer& rTex);
    /// The PNG or JPEG file at `path`; when there is none or it holds no picture, the picture resource
    /// of that resource path in `resources` ("Resources/<path>.png" or ".jpg"), when given.
    [[nodiscard]] static std::optional<Texture2D>
    LoadTextureFromAnywhere(const std::string& path, const wb::AssetFolder* resources = nullptr);
    /// The screen's height / width (`Vertical`) or width / height (`Horizontal`) over `oneAspect`.
    [[nodiscard]] static float GetAspectRatio(ScreenAspect screenAspect, float oneAspect,
                                              glm::vec2 screenSize);

private:
    static std::vector<glm::ivec2> ClearAndFindNextPoints(Texture2D& tex,
                                                          const std::vector<glm::ivec2>& points,
                                                          const wb::Color& rangeColor,
                                                          const wb::Color& clearColor, bool clearOncePoints,
                                                          std::vector<std::uint8_t>& marks);
    static bool IsOncePoint(const Texture2D& tex, glm::ivec2 p, const wb::Color& rangeColor);
    static void DrawCircleIn(Texture2D& tex, int x, int y, const wb::Color& color, int radius);
    static wb::Color GetColorAfterFilter(const Texture2D& inTex, int x, int y);
};
