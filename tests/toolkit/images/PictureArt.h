/*
 * Turns rows of text into textures and textures back into rows, so that tests can state pictures
 * as they look. Both directions put the first row at the highest y and share one set of letters,
 * so in RGBA32 a picture drawn with them reads back as the same rows.
 */
#pragma once
#include "toolkit/images/Texture2D.h"

#include <string>
#include <vector>

namespace wb::test {

/// Pictures drawn as text, top row first: '#' red, '.' white, 'k' opaque black, ' ' clear.
inline Texture2D Draw(const std::vector<std::string>& rows, TextureFormat format = TextureFormat::RGBA32) {
    const int h = static_cast<int>(rows.size());
    // The first row sets the width, so the others must be at least as long. No rows give a 0 x 0
    // picture.
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    Texture2D t(w, h, format);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
            // A letter not listed, a typo included, is drawn clear.
            const Color color = c == '#'   ? Color{1, 0, 0, 1}
                                : c == '.' ? Color{1, 1, 1, 1}
                                : c == 'k' ? Color{0, 0, 0, 1}
                                           : Color{0, 0, 0, 0};
            // Text runs downwards while y grows upwards: of five rows, row 0 goes to y = 4.
            t.SetPixel(x, h - 1 - row, color);
        }
    return t;
}

/// The picture as text in the same letters ('?' for any other colour); alpha 0 reads ' '.
inline std::vector<std::string> Read(const Texture2D& t) {
    std::vector<std::string> rows;
    for (int y = t.Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < t.Width(); ++x) {
            const Color c = t.GetPixel(x, y);
            // Alpha is tested first, so a cleared pixel reads as a space whatever colour it still
            // holds.
            row += c.a == 0.0f                    ? ' '
                   : ColorsEqual(c, {1, 0, 0, 1}) ? '#'
                   : ColorsEqual(c, {1, 1, 1, 1}) ? '.'
                   : ColorsEqual(c, {0, 0, 0, 1}) ? 'k'
                                                  : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace wb::test
