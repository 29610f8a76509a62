// Draws one 128 x 128 icon per gun: a light silhouette with a dark outline on a transparent
// background, made of a few rounded shapes so it reads at card size.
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

Shape Box(float cx, float cy, float hw, float hh, float angleDeg = 0.0f, float round = 3.0f) {
    const float a = angleDeg * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float lx = std::abs(c * dx + s * dy) - (hw - round);
        const float ly = std::abs(-s * dx + c * dy) - (hh - round);
        const float outside = std::hypot(std::max(lx, 0.0f), std::max(ly, 0.0f));
        return outside + std::min(std::max(lx, ly), 0.0f) - round;
    };
}

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape Union(std::vector<Shape> parts) {
    return [parts](float x, float y) {
        float d = 1e9f;
        for (const auto& p : parts)
            d = std::min(d, p(x, y));
        return d;
    };
}

struct Icon {
    const char* name;
    Shape shape;
    unsigned char r, g, b; // fill colour
};

std::vector<Icon> Icons() {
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

std::vector<unsigned char> Draw(const Icon& icon) {
    std::vector<unsigned char> rgba(SIZE * SIZE * 4, 0);
    constexpr float OUTLINE = 4.0f;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const float d = icon.shape(x + 0.5f, y + 0.5f);
            const float fill = std::clamp(0.5f - d, 0.0f, 1.0f);             // inside the shape
            const float edge = std::clamp(0.5f - (d - OUTLINE), 0.0f, 1.0f); // inside the outline
            // A soft vertical shade gives the flat shape a little volume.
            const float shade = 1.05f - 0.25f * static_cast<float>(y) / SIZE;
            unsigned char* p = &rgba[(y * SIZE + x) * 4];
            auto mix = [&](unsigned char c) {
                const float lit = std::min(255.0f, c * shade);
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
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (const Icon& icon : Icons()) {
        const std::vector<unsigned char> rgba = Draw(icon);
        const std::string file = (out / (std::string(icon.name) + ".png")).string();
        if (!stbi_write_png(file.c_str(), SIZE, SIZE, 4, rgba.data(), SIZE * 4)) {
            std::fprintf(stderr, "icongen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
