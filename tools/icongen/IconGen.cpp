// Draws the interface's icons, each 128 x 128: one per gun, one per hero ability, and the level stars of
// the upgrade cards. A light silhouette with a dark outline on a transparent background, made of a few
// rounded shapes so it reads at card size.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int SIZE = 128;

/// Signed distance to a shape, in pixels: negative inside.
using Shape = std::function<float(float x, float y)>;

// Half sizes include the rounding: Box(64, 50, 34, 9) spans x 30 to 98 and y 41 to 59. With y
// running down the image, a positive angle turns the box clockwise on screen.
Shape Box(float cx, float cy, float hw, float hh, float angleDeg = 0.0f, float round = 3.0f) {
    const float a = angleDeg * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // The point is turned into the box's own axes and measured against a core shrunk by
        // `round`; taking `round` off at the end grows the core back with rounded corners.
        const float lx = std::abs(c * dx + s * dy) - (hw - round);
        const float ly = std::abs(-s * dx + c * dy) - (hh - round);
        const float outside = std::hypot(std::max(lx, 0.0f), std::max(ly, 0.0f));
        return outside + std::min(std::max(lx, ly), 0.0f) - round;
    };
}

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// The nearest part wins, so the order of parts does not matter. An empty list stays at 1e9, which
// draws nothing.
Shape Union(std::vector<Shape> parts) {
    return [parts](float x, float y) {
        float d = 1e9f;
        for (const auto& p : parts)
            d = std::min(d, p(x, y));
        return d;
    };
}

/// Signed distance to a closed polygon (points in order, either winding).
Shape Polygon(std::vector<std::pair<float, float>> points) {
    return [points](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        // `j` trails `i` by one and starts at the last point, so the first edge closes the
        // outline. With no points the loop does not run.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [ax, ay] = points[i];
            const auto [bx, by] = points[j];
            const float ex = bx - ax, ey = by - ay;
            const float wx = x - ax, wy = y - ay;
            // Nearest place on the edge, held between its two ends. Neighbouring points must
            // differ, as the edge's squared length is the divisor.
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Counts the edges crossed by a ray towards +x; an odd count means inside. The uneven
            // comparison counts a corner shared by two edges once and skips level edges, so `ey`
            // is not zero in the division.
            if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

/// A five-pointed star centred at (cx, cy), its points `outer` from the centre.
Shape Star(float cx, float cy, float outer) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : outer * 0.45f;
        // Starts straight up and steps 36 degrees, taking tips and notches in turn. Star(64, 68,
        // 56) has its first tip at (64, 12) and its notches 25.2 from the centre.
        const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5.0f;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(points);
}

struct Icon {
    // Also the file name, without its extension, so it must be unique within its folder.
    const char* name;
    Shape shape;
    unsigned char r, g, b; // fill colour
};

// Coordinates are pixels of the 128 x 128 canvas, and each gun has one fill colour for all its
// parts.
std::vector<Icon> GunIcons() {
    return {
        {"Pistol", Union({Box(64, 50, 34, 9), Box(46, 72, 9, 20, -12), Box(92, 46, 4, 4)}), 200, 205, 215},
        {"Shotgun", Union({Box(70, 54, 48, 6), Box(70, 66, 36, 5), Box(26, 70, 14, 11, 18)}), 190, 140, 90},
        {"Uzi", Union({Box(62, 50, 30, 11), Box(58, 80, 7, 20), Box(95, 50, 10, 4), Box(36, 66, 6, 12, -20)}),
         150, 160, 175},
        {"Automat",
         Union({Box(66, 52, 46, 7), Box(70, 72, 6, 14, 10), Box(30, 60, 14, 10, 10), Box(108, 52, 10, 3)}),
         120, 140, 110},
        {"Dynamite",
         Union({Box(48, 70, 9, 30), Box(64, 70, 9, 30), Box(80, 70, 9, 30), Box(72, 30, 2, 12, 25)}), 220, 70,
         60},
        {"Rocket",
         Union({Box(64, 64, 14, 34, 45), Circle(88, 40, 13), Box(38, 90, 12, 6, 45), Box(36, 70, 6, 10, 45)}),
         230, 150, 60},
        {"Boomerang", Union({Box(48, 52, 34, 9, 40), Box(80, 52, 34, 9, -40)}), 210, 170, 110},
    };
}

std::vector<Icon> AbilityIcons() {
    return {
        // Three chevrons running right.
        {"Speed",
         Union({Box(34, 48, 20, 7, 40), Box(34, 80, 20, 7, -40), Box(62, 48, 20, 7, 40),
                Box(62, 80, 20, 7, -40), Box(90, 48, 20, 7, 40), Box(90, 80, 20, 7, -40)}),
         110, 200, 255},
        {"Armor", Polygon({{24, 26}, {64, 14}, {104, 26}, {100, 70}, {64, 114}, {28, 70}}), 150, 170, 200},
        // A heart with a cross on it.
        {"RestoreLife",
         Union({Circle(46, 48, 24), Circle(82, 48, 24), Polygon({{24, 60}, {104, 60}, {64, 108}})}), 235, 70,
         80},
    };
}

std::vector<Icon> StarIcons() {
    return {
        {"StarEmpty", Star(64, 68, 56), 60, 62, 70},
        {"StarFull", Star(64, 68, 56), 255, 200, 40},
    };
}

std::vector<unsigned char> Draw(const Icon& icon) {
    std::vector<unsigned char> rgba(SIZE * SIZE * 4, 0);
    constexpr float OUTLINE = 4.0f;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Samples the middle of the pixel rather than its corner.
            const float d = icon.shape(x + 0.5f, y + 0.5f);
            // A ramp one pixel wide smooths the border: a distance of -0.25 gives 0.75 fill, and
            // 0.5 or more gives none.
            const float fill = std::clamp(0.5f - d, 0.0f, 1.0f);             // inside the shape
            // The same ramp moved 4 pixels outwards. At a distance of 3 the fill is 0 and the edge
            // is 1, which leaves an opaque dark pixel.
            const float edge = std::clamp(0.5f - (d - OUTLINE), 0.0f, 1.0f); // inside the outline
            // A soft vertical shade gives the flat shape a little volume.
            const float shade = 1.05f - 0.25f * static_cast<float>(y) / SIZE;
            unsigned char* p = &rgba[(y * SIZE + x) * 4];
            auto mix = [&](unsigned char c) {
                // Near the top the shade is above 1, so 255 would become about 268 and no longer
                // fit a byte without this limit.
                const float lit = std::min(255.0f, c * shade);
                // Blends from the lit colour to the dark outline grey. Transparency is kept apart
                // in the fourth byte, so the colour is not multiplied by it.
                return static_cast<unsigned char>(std::lround(lit * fill + 30.0f * (1.0f - fill)));
            };
            p[0] = mix(icon.r);
            p[1] = mix(icon.g);
            p[2] = mix(icon.b);
            p[3] = static_cast<unsigned char>(std::lround(255.0f * edge));
        }
    return rgba;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    const std::pair<const char*, std::vector<Icon>> folders[] = {
        {"guns", GunIcons()}, {"abilities", AbilityIcons()}, {"ui", StarIcons()}};
    for (const auto& [folder, icons] : folders) {
        std::error_code ec;
        // An existing folder is fine, and the error code keeps a failure from throwing; a folder
        // that could not be made shows up when the write below fails.
        std::filesystem::create_directories(out / folder, ec);
        for (const Icon& icon : icons) {
            const std::vector<unsigned char> rgba = Draw(icon);
            const std::string file = (out / folder / (std::string(icon.name) + ".png")).string();
            // The last argument is the length of a row in bytes. The first failure ends the run,
            // and icons written before it stay on disk.
            if (!stbi_write_png(file.c_str(), SIZE, SIZE, 4, rgba.data(), SIZE * 4)) {
                std::fprintf(stderr, "icongen: cannot write %s\n", file.c_str());
                return 1;
            }
        }
    }
    return 0;
}
