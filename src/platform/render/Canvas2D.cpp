/*
 * Queues 2D quads as corners in one shared list and groups neighbours with equal texture and
 * scissor into runs, each of which Flush turns into one device draw. The draw methods only append,
 * whereas the texture methods reach the device at once, so a texture has to stay alive until the
 * quads queued with it are flushed. Flush then empties the queue and switches the scissor off.
 */
#include "platform/render/Canvas2D.h"

namespace wb::render {

TextureId Canvas2D::UploadTexture(int width, int height, TextureFormat format, const std::uint8_t* pixels) {
    if (width <= 0 || height <= 0)
        return WHITE_TEXTURE;
    return device->CreateTexture(width, height, format, pixels);
}

void Canvas2D::UpdateTexture(TextureId texture, const PixelRect& region, const std::uint8_t* pixels) {
    if (texture != WHITE_TEXTURE && region.width > 0 && region.height > 0 && pixels)
        device->UpdateTexture(texture, region, pixels);
}

void Canvas2D::DestroyTexture(TextureId texture) {
    if (texture != WHITE_TEXTURE)
        device->DestroyTexture(texture);
}

void Canvas2D::DrawQuad(const Rect& rect, const Color& color, TextureId texture, const Rect& uv) {
    DrawQuad({glm::vec2{rect.x, rect.y}, glm::vec2{rect.x + rect.width, rect.y},
              glm::vec2{rect.x + rect.width, rect.y + rect.height}, glm::vec2{rect.x, rect.y + rect.height}},
             color, texture, uv);
}

void Canvas2D::DrawQuad(const std::array<glm::vec2, 4>& c, const Color& color, TextureId texture,
                        const Rect& uv) {
    // This has to come before the corners are pushed, because a new run records the current corner
    // count as its start.
    Run& run = RunFor(texture);
    const float u0 = uv.x;
    const float u1 = uv.x + uv.width;
    const float vTop = uv.y;
    const float vBottom = uv.y + uv.height;
    // Corners run from the bottom up while v grows down from the image's top: with the default uv,
    // c[0] gets (0, 1) and c[3] gets (0, 0).
    corners.push_back({c[0], {u0, vBottom}, color});
    corners.push_back({c[1], {u1, vBottom}, color});
    corners.push_back({c[2], {u1, vTop}, color});
    corners.push_back({c[3], {u0, vTop}, color});
    run.corners += 4;
}

void Canvas2D::DrawGradient(const std::array<glm::vec2, 4>& c, const std::array<Color, 4>& colors) {
    Run& run = RunFor(WHITE_TEXTURE);
    corners.push_back({c[0], {0.0f, 1.0f}, colors[0]});
    corners.push_back({c[1], {1.0f, 1.0f}, colors[1]});
    corners.push_back({c[2], {1.0f, 0.0f}, colors[2]});
    corners.push_back({c[3], {0.0f, 0.0f}, colors[3]});
    run.corners += 4;
}

void Canvas2D::SetScissor(const PixelRect& rect) {
    scissored = true;
    scissor = rect;
}

void Canvas2D::ClearScissor() {
    scissored = false;
}

Canvas2D::Run& Canvas2D::RunFor(TextureId texture) {
    if (!runs.empty()) {
        Run& last = runs.back();
        const bool sameClip =
            last.scissored == scissored &&
            (!scissored || (last.scissor.x == scissor.x && last.scissor.y == scissor.y &&
                            last.scissor.width == scissor.width && last.scissor.height == scissor.height));
        // Only the last run may be extended, since joining an earlier one would change the paint
        // order: textures A, B, A make three runs.
        if (last.texture == texture && sameClip)
            return last;
    }
    runs.push_back({texture, scissored, scissor, corners.size(), 0});
    return runs.back();
}

void Canvas2D::Flush() {
    for (const Run& run : runs) {
        device->DrawQuads2D(std::span<const Vertex2D>(corners).subspan(run.firstCorner, run.corners),
                            run.texture, run.scissored ? &run.scissor : nullptr);
        ++stats->drawCalls;
        stats->quads2D += static_cast<int>(run.corners / 4);
    }
    corners.clear();
    runs.clear();
    scissored = false;
}

} // namespace wb::render
