/*
 * Bakes the interface's single-channel bitmap: glyphs in the upper rows, a white patch and two
 * shapes in a strip at the bottom. Build loads the faces and tries taller bitmaps until the glyphs
 * fit; Allocate clears the bitmap, redraws the strip and raises the version on each try. Sprite
 * rectangles are fractions of the atlas size, so copies taken before a Build must be fetched
 * again.
 */
#include "platform/ui/UiAtlas.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace wb::ui {
namespace {

constexpr int ATLAS_WIDTH = 1024;
constexpr int MAX_ATLAS_HEIGHT = 4096;
/// Rows at the bottom of the atlas kept for the white patch and the built-in sprites.
constexpr int SPRITE_ROWS = 132;
constexpr int CORNER_RADIUS = 24;
// Two corners, an empty pixel on either side and two pixels between the corners to stretch: 52 in
// all.
constexpr int ROUNDED_SIZE = 2 * CORNER_RADIUS + 4;
constexpr int CIRCLE_SIZE = 128;

/// Coverage of a pixel whose centre lies `distance` outside a shape's edge (negative inside).
std::uint8_t Coverage(float distance) {
    // Gives a one-pixel soft edge: -0.5 or less is 255, 0 is 128, 0.5 or more is 0.
    return static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255.0f));
}

} // namespace

UiAtlas::UiAtlas() {
    Allocate(ATLAS_WIDTH, 256);
}
UiAtlas::~UiAtlas() = default;

const FontFace* UiAtlas::Face(bool wantBold) const {
    if (wantBold && bold)
        return bold.get();
    return regular.get();
}

// The size must be set before DrawSprites, which derives its rows and texture rectangles from it.
void UiAtlas::Allocate(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    DrawSprites();
    ++version;
}

// Frees the old faces first, so pointers got from Face() earlier are no longer valid. A bold file
// that fails to load does not fail the build; Face() then falls back to the regular face.
bool UiAtlas::Build(const FontFiles& files) {
    regular.reset();
    bold.reset();
    auto face = std::make_unique<FontFace>();
    if (!face->Load(files.regular)) {
        Allocate(ATLAS_WIDTH, 256);
        return false;
    }
    regular = std::move(face);
    if (!files.bold.empty()) {
        auto b = std::make_unique<FontFace>();
        if (b->Load(files.bold))
            bold = std::move(b);
    }
    std::vector<FontFace*> faces{regular.get()};
    if (bold)
        faces.push_back(bold.get());
    // Tries 1024, 2048 and 4096 rows. Each try starts from a cleared bitmap, and the packer is
    // given only the rows above the strip, 892 of 1024, so glyphs cannot overwrite the sprites.
    for (int h = 1024; h <= MAX_ATLAS_HEIGHT; h *= 2) {
        Allocate(ATLAS_WIDTH, h);
        if (PackFaces(faces, pixels.data(), width, height - SPRITE_ROWS))
            return true;
    }
    log::Error("Font: the glyphs of {0} do not fit a {1} x {2} atlas", files.regular, ATLAS_WIDTH,
               MAX_ATLAS_HEIGHT);
    // Without faces Face() returns null, which makes labels draw nothing.
    regular.reset();
    bold.reset();
    Allocate(ATLAS_WIDTH, 256);
    return false;
}

void UiAtlas::DrawSprites() {
    const int top = height - SPRITE_ROWS + 1;
    const glm::vec2 atlasSize(static_cast<float>(width), static_cast<float>(height));
    auto place = [&](int x, int size, glm::vec4 border) {
        Sprite s;
        s.uv = glm::vec4(static_cast<float>(x), static_cast<float>(top), static_cast<float>(size),
                         static_cast<float>(size)) /
               glm::vec4(atlasSize, atlasSize);
        s.size = glm::vec2(static_cast<float>(size));
        s.border = border;
        return s;
    };
    // Samples the distance function at pixel centres, in coordinates that start at the shape's own
    // corner.
    auto shade = [&](int x0, int size, auto&& distance) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                pixels[static_cast<std::size_t>(top + y) * width + x0 + x] =
                    Coverage(distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
    };

    // White 4x4 patch; quads sample its middle so filtering never reaches its empty surroundings.
    for (int y = 0; y < 4; ++y)
        std::fill_n(pixels.begin() + (static_cast<std::ptrdiff_t>(top + y) * width) + 1, 4,
                    std::uint8_t{255});
    // The patch covers x from 1 to 5; the rectangle is narrowed to 2.5 to 3.5, around its middle.
    white = place(1, 4, {});
    white.uv = {white.uv.x + 1.5f / atlasSize.x, white.uv.y + 1.5f / atlasSize.y, 1.0f / atlasSize.x,
                1.0f / atlasSize.y};

    sprites.clear();
    const int roundedX = 8;
    const float half = 0.5f * ROUNDED_SIZE - 1.0f; // one empty pixel around the shape
    shade(roundedX, ROUNDED_SIZE, [&](glm::vec2 p) {
        // Distance to a rounded box: q is the offset from the nearest corner's centre, folded into
        // one quadrant. The middle of the left edge, (1, 26), gives q = (24, -1) and so a distance
        // of 0.
        const glm::vec2 q = glm::abs(p - glm::vec2(0.5f * ROUNDED_SIZE)) - glm::vec2(half - CORNER_RADIUS);
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - CORNER_RADIUS;
    });
    // The corner radius plus the empty pixel, so the whole arc stays in the unstretched part.
    const auto border = static_cast<float>(CORNER_RADIUS + 1);
    sprites.emplace_back(ROUNDED_RECT, place(roundedX, ROUNDED_SIZE, glm::vec4(border)));

    const int circleX = roundedX + ROUNDED_SIZE + 4;
    shade(circleX, CIRCLE_SIZE, [&](glm::vec2 p) {
        return glm::length(p - glm::vec2(0.5f * CIRCLE_SIZE)) - (0.5f * CIRCLE_SIZE - 1.0f);
    });
    sprites.emplace_back(CIRCLE, place(circleX, CIRCLE_SIZE, {}));
}

} // namespace wb::ui
