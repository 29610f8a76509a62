/*
 * Works through pictures pixel by pixel: copies alpha, inverts, greys, clears backgrounds, stamps
 * discs and finds contours. The inversion, disc, contour and grey filters write into a new
 * picture, so each pixel is judged by the input and not by results written moments before.
 * RemoveBackground2 runs a flood in rounds through ClearAndFindNextPoints, with one mark array
 * shared by all rounds. The public filters finish with Apply on what they wrote; the private
 * helpers leave that to their caller.
 */
#include "platform/core/Log.h"
#include "toolkit/images/ImageHelper.h"

#include <algorithm>
#include <cmath>

namespace {

/// Mark of a pixel in the flood: cleared already, or queued for the next round.
enum Mark : std::uint8_t { NONE = 0, CLEARED = 1, QUEUED = 2 };

// Plain average with equal weights, not a perceptual luminance: pure green and pure blue both give
// 1/3.
float Grey(const wb::Color& c) {
    return (c.r + c.g + c.b) / 3.0f;
}

} // namespace

Texture2D ImageHelper::CopyAlpha(const Texture2D& src, bool onlyZero) {
    Texture2D copy(src);
    CopyAlpha(src, copy, onlyZero);
    return copy;
}

void ImageHelper::CopyAlpha(const Texture2D& src, Texture2D& dest, bool onlyZero) {
    // Pictures of different sizes are matched from pixel (0, 0), and only the overlap is touched:
    // 10x4 against 6x8 covers 6x4.
    const int w = std::min(src.Width(), dest.Width());
    const int h = std::min(src.Height(), dest.Height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float alpha = src.GetPixel(x, y).a;
            if (onlyZero && alpha != 0.0f)
                continue;
            wb::Color c = dest.GetPixel(x, y);
            c.a = alpha;
            dest.SetPixel(x, y, c);
        }
    dest.Apply();
}

Texture2D ImageHelper::InvertColors(const Texture2D& inTex) {
    Texture2D out(inTex.Width(), inTex.Height());
    for (int y = 0; y < inTex.Height(); ++y)
        for (int x = 0; x < inTex.Width(); ++x) {
            const wb::Color c = inTex.GetPixel(x, y);
            out.SetPixel(x, y, {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a});
        }
    out.Apply();
    return out;
}

Texture2D ImageHelper::RemoveBackground2(const Texture2D& tex, const wb::Color& rangeColor,
                                         bool clearOncePoints) {
    Texture2D copy(tex);
    const int w = tex.Width();
    const int h = tex.Height();
    if (w == 0 || h == 0)
        return copy;
    // The corners are the seeds and get cleared without a colour test. In a picture one pixel wide
    // or high some of them coincide, which does no harm because clearing twice gives the same
    // result.
    std::vector<glm::ivec2> points{{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
    // Cleared pixels are remembered apart from their colour: on a three-channel picture a cleared
    // pixel reads opaque black, not clear, and the flood would otherwise never end.
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), NONE);
    // Each round clears the current front and returns the next one. A pixel is queued only while
    // its mark is NONE and no mark is ever reset, so the fronts run out and the loop ends.
    while (!points.empty())
        points = ClearAndFindNextPoints(copy, points, rangeColor, CLEAR_COLOR, clearOncePoints, marks);
    copy.Apply();
    return copy;
}

std::vector<glm::ivec2> ImageHelper::ClearAndFindNextPoints(Texture2D& tex,
                                                            const std::vector<glm::ivec2>& points,
                                                            const wb::Color& rangeColor,
                                                            const wb::Color& clearColor, bool clearOncePoints,
                                                            std::vector<std::uint8_t>& marks) {
    // Row-major position in marks: with a width of 10, pixel (3, 2) is entry 23.
    const auto index = [&](glm::ivec2 p) {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(tex.Width()) +
               static_cast<std::size_t>(p.x);
    };
    // The whole front is cleared and marked before any neighbour is looked at. The seeds arrive
    // unmarked, so in a 2x2 picture, where the corners touch each other, a mixed loop could queue
    // a corner a second time.
    for (glm::ivec2 p : points) {
        tex.SetPixel(p.x, p.y, clearColor);
        marks[index(p)] = CLEARED;
    }
    std::vector<glm::ivec2> next;
    for (glm::ivec2 p : points)
        for (glm::ivec2 step : moveDeltas) {
            const glm::ivec2 n = p + step;
            if (!tex.Contains(n.x, n.y) || marks[index(n)] != NONE)
                continue;
            const wb::Color c = tex.GetPixel(n.x, n.y);
            // Pixels that already have the clear colour are not queued, so the flood does not
            // travel through them.
            if (ColorsEqual(c, clearColor))
                continue;
            // The range colour is the wall that stops the flood. With clearOncePoints a lone wall
            // pixel is queued like background, and the flood goes on from it.
            if (ColorsEqual(c, rangeColor) && !(clearOncePoints && IsOncePoint(tex, n, rangeColor)))
                continue;
            // Marking at once keeps a pixel that borders two front pixels from entering the next
            // front twice.
            marks[index(n)] = QUEUED;
            next.push_back(n);
        }
    return next;
}

// Only the four side neighbours count: a pixel that touches its colour just diagonally is still a
// lone point. Positions outside the picture count as not having the colour.
bool ImageHelper::IsOncePoint(const Texture2D& tex, glm::ivec2 p, const wb::Color& rangeColor) {
    for (glm::ivec2 step : moveDeltas) {
        const glm::ivec2 n = p + step;
        if (tex.Contains(n.x, n.y) && ColorsEqual(tex.GetPixel(n.x, n.y), rangeColor))
            return false;
    }
    return true;
}

void ImageHelper::RemoveBackground(Texture2D& texIn, const wb::Color& rangeColor, Texture2D& texInSrc) {
    const int w = texIn.Width();
    const int h = texIn.Height();
    // Clears from (x, y) along (dx, dy) until the first pixel exactly of the range colour.
    const auto sweep = [&](int x, int y, int dx, int dy) {
        for (; texIn.Contains(x, y); x += dx, y += dy) {
            if (ColorsExactlyEqual(texIn.GetPixel(x, y), rangeColor))
                return;
            texIn.SetPixel(x, y, CLEAR_COLOR);
        }
    };
    // The four passes share texIn, so later ones walk over pixels cleared by earlier ones. Unlike
    // the flood, a sweep goes in straight lines and does not turn corners, so background hidden
    // behind an outline from all four sides remains.
    for (int x = 0; x < w; ++x)
        sweep(x, 0, 0, 1);
    for (int x = 0; x < w; ++x)
        sweep(x, h - 1, 0, -1);
    for (int y = 0; y < h; ++y)
        sweep(0, y, 1, 0);
    for (int y = 0; y < h; ++y)
        sweep(w - 1, y, -1, 0);
    texIn.Apply();
    // Runs after all sweeps, when the alpha of texIn serves as the mask for the source picture.
    // Pixels that were transparent from the start are cleared there too.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (texIn.GetPixel(x, y).a == 0.0f)
                texInSrc.SetPixel(x, y, CLEAR_COLOR);
    texInSrc.Apply();
}

void ImageHelper::DrawCircleIn(Texture2D& tex, int x, int y, const wb::Color& color, int radius) {
    for (int i = y - radius; i <= y + radius; ++i) {
        const int dy = i - y;
        // Half the width of the disc's row, rounded down. Radius 2 gives halves 0, 1, 2, 1, 0, so
        // rows of 1, 3, 5, 3 and 1 pixels; radius 0 gives the single pixel.
        const int half = static_cast<int>(std::sqrt(static_cast<float>(radius * radius - dy * dy)));
        for (int j = x - half; j <= x + half; ++j)
            tex.SetPixel(j, i, color);
    }
}

Texture2D ImageHelper::TextureFillCircles2(const Texture2D& inTex, const wb::Color& sourceColor,
                                           const wb::Color& targetColor, int radius, bool checkAlfaOnly) {
    Texture2D out(inTex.Width(), inTex.Height(), TextureFormat::RGBA32);
    for (int y = 0; y < inTex.Height(); ++y)
        for (int x = 0; x < inTex.Width(); ++x) {
            const wb::Color c = inTex.GetPixel(x, y);
            if (checkAlfaOnly ? c.a >= sourceColor.a : ColorsExactlyEqual(c, sourceColor))
                DrawCircleIn(out, x, y, targetColor, radius);
        }
    out.Apply();
    return out;
}

Texture2D ImageHelper::TextureFillCircles(const Texture2D& inTex, float valGreaterOrEqual,
                                          const wb::Color& color, int radius) {
    Texture2D out(inTex.Width(), inTex.Height(), TextureFormat::RGBA32);
    // Only the centres keep one pixel away from the border; the discs themselves may reach into
    // it.
    for (int y = 1; y < inTex.Height() - 1; ++y)
        for (int x = 1; x < inTex.Width() - 1; ++x)
            if (inTex.GetPixel(x, y).r >= valGreaterOrEqual)
                DrawCircleIn(out, x, y, color, radius);
    out.Apply();
    return out;
}

Texture2D ImageHelper::TextureToContours2(const Texture2D& inTex, float clearPercent) {
    // Starting at the opposite ends lets the first pixel set both bounds, given greys between 0
    // and 1.
    float low = 1.0f;
    float high = 0.0f;
    for (int y = 0; y < inTex.Height(); ++y)
        for (int x = 0; x < inTex.Width(); ++x) {
            const float grey = Grey(inTex.GetPixel(x, y));
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
    wb::log::Info("LOW: {0}, HIGH: {1}", low, high);
    Texture2D out(inTex.Width(), inTex.Height(), TextureFormat::RGB24);
    // The cut needs the bounds of the whole picture, hence the separate first pass. With low 0.2,
    // high 0.8 and clearPercent 0.5 it is 0.5: a pixel of grey 0.7 becomes grey 0.5, one of grey
    // 0.4 keeps its own colour.
    const float cut = low + (high - low) * clearPercent;
    for (int y = 0; y < inTex.Height(); ++y)
        for (int x = 0; x < inTex.Width(); ++x) {
            const wb::Color c = inTex.GetPixel(x, y);
            out.SetPixel(x, y, Grey(c) > cut ? wb::Color{cut, cut, cut, 1.0f} : c);
        }
    out.Apply();
    return out;
}

wb::Color ImageHelper::GetColorAfterFilter(const Texture2D& inTex, int x, int y) {
    // The Laplacian, rows from y - 1 to y + 1 and columns from x - 1 to x + 1.
    static constexpr float KERNEL[3][3] = {{0, -1, 0}, {-1, 4, -1}, {0, -1, 0}};
    // The weights add up to 0, so an even area gives 0. A centre of 0.5 among side neighbours of
    // 0.25 gives 4 * 0.5 - 4 * 0.25 = 1, and a centre darker than its neighbours gives a negative
    // sum.
    float s = 0.0f;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            s += KERNEL[row][column] * inTex.GetPixel(x + column - 1, y + row - 1).r;
    return {s, s, s, 1.0f};
}

Texture2D ImageHelper::TextureToContours(const Texture2D& inTex) {
    // The kernel reads one pixel to each side, so the loops stay off the border; a picture under
    // three pixels wide or high gets no contours.
    Texture2D out(inTex.Width(), inTex.Height(), TextureFormat::RGB24);
    for (int y = 1; y < inTex.Height() - 1; ++y)
        for (int x = 1; x < inTex.Width() - 1; ++x)
            out.SetPixel(x, y, GetColorAfterFilter(inTex, x, y));
    out.Apply();
    return out;
}

std::optional<Texture2D> ImageHelper::TextureToBW(const Texture2D* inTex) {
    if (!inTex || inTex->Width() == 0 || inTex->Height() == 0)
        return std::nullopt;
    Texture2D out(inTex->Width(), inTex->Height(), TextureFormat::RGB24);
    for (int y = 0; y < inTex->Height(); ++y)
        for (int x = 0; x < inTex->Width(); ++x) {
            const float grey = Grey(inTex->GetPixel(x, y));
            out.SetPixel(x, y, {grey, grey, grey, 1.0f});
        }
    out.Apply();
    return out;
}

float ImageHelper::GetAspectRatio(ScreenAspect screenAspect, float oneAspect, glm::vec2 screenSize) {
    // For a 1000x2000 screen and a oneAspect of 2, Vertical gives 2 / 2 = 1 and Horizontal gives
    // 0.5 / 2 = 0.25.
    switch (screenAspect) {
    case ScreenAspect::Vertical:
        return screenSize.y / screenSize.x / oneAspect;
    case ScreenAspect::Horizontal:
        return screenSize.x / screenSize.y / oneAspect;
    }
    return 1.0f;
}
