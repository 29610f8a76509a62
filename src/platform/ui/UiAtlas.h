#pragma once
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wb::ui {

/// TrueType files of the interface's text. Without a bold file, bold text is drawn twice, a hair apart.
struct FontFiles {
    std::string regular;
    std::string bold;
};

/// The interface's one texture: an R8 bitmap with a white patch, the built-in sprites and the glyphs of
/// the loaded faces, so that most of the interface draws from one texture.
class UiAtlas {
public:
    /// Built-in sprites: a rounded rectangle (nine-sliced, 24 px corners) and a disc.
    static constexpr const char* ROUNDED_RECT = "RoundedRect";
    static constexpr const char* CIRCLE = "Circle";

    UiAtlas();
    ~UiAtlas();

    /// Loads the faces and bakes everything anew. False (logged) when the regular face cannot be read;
    /// the sprites are there either way, and text is then not drawn.
    bool Build(const FontFiles& files);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    /// Rows from the top, one byte a pixel.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Grows each time the bitmap changes, so the renderer knows to upload it again.
    [[nodiscard]] int Version() const { return version; }

    /// A quad of one colour samples this.
    [[nodiscard]] const Sprite& White() const { return white; }
    [[nodiscard]] const std::vector<std::pair<std::string, Sprite>>& BuiltInSprites() const {
        return sprites;
    }

    /// The face for regular or bold text; null when no font is loaded.
    [[nodiscard]] const FontFace* Face(bool bold) const;
    /// Bold text is drawn from the regular face, thickened.
    [[nodiscard]] bool SyntheticBold() const { return regular && !bold; }

private:
    void Allocate(int w, int h);
    void DrawSprites();

    int width = 0;
    int height = 0;
    int version = 0;
    std::vector<std::uint8_t> pixels;
    Sprite white;
    std::vector<std::pair<std::string, Sprite>> sprites;
    std::unique_ptr<FontFace> regular;
    std::unique_ptr<FontFace> bold;
};

} // namespace wb::ui
