#pragma once
#include "platform/render/IRenderDevice.h"
#include "platform/render/RenderTypes.h"

#include <array>
#include <vector>

namespace wb::render {

/// Rectangle in pixels (origin bottom-left, y up) or in texture space (see DrawQuad).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// The 2D layer drawn over the world: tinted, textured quads in pixels, origin at the bottom-left
/// of the drawable surface. Quads are kept in call order and sent as few draws as texture and
/// scissor changes allow, at the end of the frame.
class Canvas2D {
public:
    Canvas2D(IRenderDevice& device, FrameStats& stats) : device(&device), stats(&stats) {}

    /// Texture from rows of pixels, the image's top row first (as image files and glyph rasterisers
    /// give them). R8 textures sample as white with the byte as alpha. Returns WHITE_TEXTURE on failure.
    TextureId UploadTexture(int width, int height, TextureFormat format, const std::uint8_t* pixels);
    /// Replaces a region (x, y from the image's top-left) of a texture, for atlases that grow.
    void UpdateTexture(TextureId texture, const PixelRect& region, const std::uint8_t* pixels);
    void DestroyTexture(TextureId texture);

    /// Axis-aligned quad. `uv` is in texture space with (0, 0) at the image's top-left: its top edge
    /// (uv.y) lands on the quad's top edge, so an image uploaded top row first shows upright.
    void DrawQuad(const Rect& rect, const Color& color, TextureId texture = WHITE_TEXTURE,
                  const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    /// Any quad: corners bottom-left, bottom-right, top-right, top-left (rotated or skewed images).
    void DrawQuad(const std::array<glm::vec2, 4>& corners, const Color& color,
                  TextureId texture = WHITE_TEXTURE, const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});

    /// Untextured quad whose corners (in the same order) each have their own colour, blended across it.
    void DrawGradient(const std::array<glm::vec2, 4>& corners, const std::array<Color, 4>& colors);

    /// Clips the quads drawn after it to `rect` (pixels, origin bottom-left) until ClearScissor.
    void SetScissor(const PixelRect& rect);
    void ClearScissor();

    /// Sends the queued quads to the device; the renderer calls it once per frame after the world.
    void Flush();

private:
    struct Run {
        TextureId texture;
        bool scissored;
        PixelRect scissor;
        std::size_t firstCorner;
        std::size_t corners;
    };
    Run& RunFor(TextureId texture);

    IRenderDevice* device;
    FrameStats* stats;
    std::vector<Vertex2D> corners;
    std::vector<Run> runs;
    bool scissored = false;
    PixelRect scissor;
};

} // namespace wb::render
