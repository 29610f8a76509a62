/*
 * Keeps the GLSL bodies of two pipelines as text without a version line, and joins a body to the
 * preamble of its target. Mesh vertices carry their model matrix as four attributes; the fragment
 * stage shades by uShading, then applies fog. Quad vertices go straight from screen units to clip
 * space and tint a texture. The outputs of a vertex body must match the inputs of its fragment
 * body by name and type.
 */
#include "platform/render/gl/Shaders.h"

namespace wb::render::gl::shaders {

// A scale of (2, 1, 1) gives scale2 = (4, 1, 1), so a normal's x part ends up halved, as a
// stretched surface needs. The 1e-8 floor avoids a division by zero when an axis is scaled to
// nothing. The result is not unit length; the fragment stage normalizes it.
const char* const MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aVertexColor;

uniform mat4 uViewProjection;
uniform int uShading;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Rotation times scale: dividing by the squared column lengths gives the inverse-transpose
    // normal without a matrix inverse per vertex.
    mat3 m = mat3(model);
    vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-8));
    vNormal = m * (aNormal / scale2);
    vWorld = world.xyz;
    vUv = aUv;
    vColor = uShading == 4 ? aColor : aColor * aVertexColor;
    gl_Position = uViewProjection * world;
}
)";

// Mode 2 matches no branch and keeps its plain colour, but still gets fog. A fog range whose end
// is not beyond its start turns fog off, which also keeps the divisor above zero: with (20, 60), a
// point 30 away is a quarter fogged.
const char* const MESH_FRAGMENT = R"(
uniform int uShading; // render::Shading: 0 lit, 1 ground, 2 unlit, 3 soft disc, 4 flat
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

out vec4 fragColor;

vec3 Shade(vec3 base, vec3 n) {
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    return base * (ambient + uLightColor * diffuse);
}

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

// Two-unit tiles, each a shade apart, with thin darker joints that stay one pixel wide at any distance.
float Tiles(vec2 p) {
    vec2 q = p * 0.5;
    vec2 cell = floor(q);
    float shade = 1.0 - 0.05 * Hash(cell) - 0.025 * mod(cell.x + cell.y, 2.0);
    vec2 edge = abs(fract(q) - 0.5);
    vec2 width = fwidth(q) * 1.2;
    vec2 joint = smoothstep(vec2(0.488) - width, vec2(0.488), edge);
    return shade * (1.0 - 0.16 * max(joint.x, joint.y));
}

void main() {
    vec4 color = vColor;
    if (uShading == 0) {
        color.rgb = Shade(color.rgb, normalize(vNormal));
    } else if (uShading == 1) {
        color.rgb = Shade(color.rgb * Tiles(vWorld.xz), normalize(vNormal));
    } else if (uShading == 3) {
        float r = length(vUv - 0.5) * 2.0;
        color.a *= 1.0 - smoothstep(0.4, 1.0, r);
        if (color.a < 0.004)
            discard;
    }
    if (uFogRange.y > uFogRange.x && uShading != 4) {
        float fog = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color.rgb = mix(color.rgb, uFogColor, fog);
    }
    fragColor = color;
}
)";

// On an 800 by 600 screen, (0, 0) maps to clip (-1, -1) and (400, 300) to the centre; y is not
// flipped.
const char* const QUAD_VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const QUAD_FRAGMENT = R"(
uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;

out vec4 fragColor;

void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// GLSL accepts only blanks and comments before #version, so a body must not bring its own. GLES
// fragment shaders have no default float precision, hence the extra lines.
std::string Source(const char* body, bool gles) {
    std::string s =
        gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    return s + body;
}

} // namespace wb::render::gl::shaders
