/*
 * Draws instanced 3D meshes and batched 2D quads through a loaded table of GL functions.
 * CreateDevice loads the table, picks the texture path that suits the context and hands out a
 * Device once Init has built the shaders, the quad buffers and the white texture. In a frame,
 * BeginFrame sets the size, BeginView and UploadInstances prepare what DrawInstances draws, and
 * DrawQuads2D lays 2D quads on top. These calls share GL state: DrawInstances counts on the
 * program and depth test set by BeginView, and DrawQuads2D replaces both, so meshes drawn after it
 * need a new BeginView.
 */
#include "platform/render/gl/GlDevice.h"

#include "platform/core/Log.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/Shaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace wb::render::gl {

namespace {

constexpr GLuint ATTR_INSTANCE_MODEL = 3; // four columns: 3..6
constexpr GLuint ATTR_INSTANCE_COLOR = 7;
constexpr GLuint ATTR_VERTEX_COLOR = 8;
// Four corners a quad give 16384 * 4 = 65536 vertices, numbered 0 to 65535, which is just what a
// 16-bit index can reach. Longer lists are split by DrawQuads2D.
constexpr std::size_t MAX_QUADS_PER_DRAW = 16384; // 16-bit indices

// The vertex array remembers the attribute layout and the index buffer, so a draw binds only vao.
// The two buffer names are kept for deletion.
struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

/// `texels` coverage values as white texels with that coverage as alpha.
std::vector<std::uint8_t> WhiteWithCoverage(const std::uint8_t* coverage, std::size_t texels) {
    // Starting from 255 everywhere leaves only the alpha bytes to fill: coverage {0, 128} becomes
    // 255,255,255,0 and 255,255,255,128.
    std::vector<std::uint8_t> rgba(texels * 4, 255);
    for (std::size_t i = 0; i < texels; ++i)
        rgba[i * 4 + 3] = coverage[i];
    return rgba;
}

// GL takes buffer offsets as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

class Device final : public IRenderDevice {
public:
    // Makes no GL calls; Init must succeed before any other method is used. The function table is
    // copied, so the caller's may go away.
    Device(const Functions& functions, bool gles, bool swizzle)
        : gl(functions), gles(gles), swizzle(swizzle) {}
    ~Device() override;

    bool Init();

    MeshId CreateMesh(const MeshData& mesh) override;
    TextureId CreateTexture(int width, int height, TextureFormat format, const std::uint8_t* pixels) override;
    void UpdateTexture(TextureId texture, const PixelRect& region, const std::uint8_t* pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(int width, int height) override;
    void BeginView(const PixelRect& viewport, const ViewClear& clear, const glm::mat4& viewProjection,
                   const glm::vec3& cameraPosition, const SceneLighting& lighting) override;
    void UploadInstances(std::span<const InstanceData> instances) override;
    void DrawInstances(MeshId mesh, Shading shading, Blend blend, std::uint32_t first,
                       std::uint32_t count) override;
    void DrawQuads2D(std::span<const Vertex2D> corners, TextureId texture, const PixelRect* scissor) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

private:
    // Uniform locations belong to one linked program, so Init looks them up after linking.
    struct MeshProgram {
        GLuint id = 0;
        GLint viewProjection, shading, cameraPosition, lightDirection, lightColor, ambientSky, ambientGround,
            fogColor, fogRange;
    };
    struct QuadProgram {
        GLuint id = 0;
        GLint screenSize, texture;
    };

    GLuint Compile(GLenum stage, const char* body) const;
    GLuint Link(const char* vertex, const char* fragment) const;
    void SetBlend(Blend blend) const;
    // Replaces the contents of a streaming buffer; capacity is that buffer's own size in bytes,
    // kept by the caller between calls.
    void Upload(GLuint buffer, GLsizeiptr& capacity, const void* data, GLsizeiptr bytes) const;

    Functions gl;
    bool gles;
    /// Texture swizzles are there (not in WebGL): coverage atlases stay one channel.
    bool swizzle;
    MeshProgram meshProgram;
    QuadProgram quadProgram;
    // Meshes stay until the device goes, so an id keeps pointing at the same entry.
    std::vector<GlMesh> meshes;   // id - 1
    // This list, textureFormats and coverageAsAlpha grow together and share the id as index. A
    // destroyed texture leaves a 0 here, so later ids do not shift.
    std::vector<GLuint> textures; // by id; 0 is white
    std::vector<GLenum> textureFormats;
    /// Coverage textures stored as white with the coverage as alpha, where there is no swizzle.
    std::vector<bool> coverageAsAlpha;
    GLuint instanceBuffer = 0;
    GLsizeiptr instanceCapacity = 0;
    GLuint quadVao = 0;
    GLuint quadVertexBuffer = 0;
    GLuint quadIndexBuffer = 0;
    GLsizeiptr quadCapacity = 0;
    // Set by BeginFrame; DrawQuads2D and ReadPixels work on this whole area, whatever viewport the
    // last view used.
    int frameWidth = 1;
    int frameHeight = 1;
};

// Needs the context still current. It also runs after a failed Init, when some names are still 0;
// GL ignores 0 in these delete calls, as it does for textures already destroyed.
Device::~Device() {
    for (const GlMesh& m : meshes) {
        gl.DeleteVertexArrays(1, &m.vao);
        gl.DeleteBuffers(1, &m.vertexBuffer);
        gl.DeleteBuffers(1, &m.indexBuffer);
    }
    for (GLuint t : textures)
        gl.DeleteTextures(1, &t);
    gl.DeleteBuffers(1, &instanceBuffer);
    gl.DeleteVertexArrays(1, &quadVao);
    gl.DeleteBuffers(1, &quadVertexBuffer);
    gl.DeleteBuffers(1, &quadIndexBuffer);
    gl.DeleteProgram(meshProgram.id);
    gl.DeleteProgram(quadProgram.id);
}

// Returns 0 after logging the driver's message. The same body serves desktop GL and GLES, with
// shaders::Source told which of them to build for.
GLuint Device::Compile(GLenum stage, const char* body) const {
    const std::string source = shaders::Source(body, gles);
    const char* text = source.c_str();
    const GLuint shader = gl.CreateShader(stage);
    // GL copies the text here, so the local string only has to live through this call. The null
    // length means the text ends at its zero byte.
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        gl.GetShaderInfoLog(shader, sizeof(info), nullptr, info);
        log::Error("GL: {0} shader does not compile: {1}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   info);
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

// Both stages are compiled before either is checked, so one run logs the errors of both.
GLuint Device::Link(const char* vertex, const char* fragment) const {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs)
        return 0;
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.LinkProgram(program);
    // An attached shader is only marked for deletion here and goes away with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        gl.GetProgramInfoLog(program, sizeof(info), nullptr, info);
        log::Error("GL: shader program does not link: {0}", info);
        gl.DeleteProgram(program);
        return 0;
    }
    return program;
}

// Programs come first, since nothing else is of use without them. The white texture must be the
// first one created, because its id is its place in the list.
bool Device::Init() {
    meshProgram.id = Link(shaders::MESH_VERTEX, shaders::MESH_FRAGMENT);
    quadProgram.id = Link(shaders::QUAD_VERTEX, shaders::QUAD_FRAGMENT);
    if (!meshProgram.id || !quadProgram.id)
        return false;
    const auto u = [&](GLuint program, const char* name) { return gl.GetUniformLocation(program, name); };
    meshProgram.viewProjection = u(meshProgram.id, "uViewProjection");
    meshProgram.shading = u(meshProgram.id, "uShading");
    meshProgram.cameraPosition = u(meshProgram.id, "uCameraPosition");
    meshProgram.lightDirection = u(meshProgram.id, "uLightDirection");
    meshProgram.lightColor = u(meshProgram.id, "uLightColor");
    meshProgram.ambientSky = u(meshProgram.id, "uAmbientSky");
    meshProgram.ambientGround = u(meshProgram.id, "uAmbientGround");
    meshProgram.fogColor = u(meshProgram.id, "uFogColor");
    meshProgram.fogRange = u(meshProgram.id, "uFogRange");
    quadProgram.screenSize = u(quadProgram.id, "uScreenSize");
    quadProgram.texture = u(quadProgram.id, "uTexture");

    // Only the name is made here; UploadInstances gives the buffer its storage.
    gl.GenBuffers(1, &instanceBuffer);

    // The 2D layer: one dynamic vertex buffer and a fixed index pattern of two triangles per quad.
    gl.GenVertexArrays(1, &quadVao);
    gl.GenBuffers(1, &quadVertexBuffer);
    gl.GenBuffers(1, &quadIndexBuffer);
    gl.BindVertexArray(quadVao);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer);
    gl.EnableVertexAttribArray(0);
    // The attribute pointer records the buffer bound at this moment. Upload later gives that same
    // buffer new storage, so these pointers need no second setup.
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), Offset(offsetof(Vertex2D, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), Offset(offsetof(Vertex2D, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), Offset(offsetof(Vertex2D, color)));
    std::vector<std::uint16_t> indices;
    indices.reserve(MAX_QUADS_PER_DRAW * 6);
    for (std::size_t q = 0; q < MAX_QUADS_PER_DRAW; ++q) {
        // Quad 1 starts at corner 4 and gets the indices 4,5,6 and 4,6,7. The last quad starts at
        // 16383 * 4 = 65532 and ends at 65535, so the cast loses nothing. Corners must therefore
        // come in order around the quad.
        const auto b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(),
                       {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                        static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    // The index buffer binding is stored in the bound vertex array, so this has to happen while
    // quadVao is bound.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                  indices.data(), GL_STATIC_DRAW);
    // Unbinding keeps later index buffer bindings from changing the quad layout.
    gl.BindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    CreateTexture(1, 1, TextureFormat::Rgba8, white); // the first texture is WHITE_TEXTURE

    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // The view matrix mirrors z (the engine's frames are left-handed on screen), so outward faces
    // that wind counter-clockwise in the world arrive clockwise in the window.
    gl.FrontFace(GL_CW);
    // Only chooses which side is dropped; SetBlend and DrawQuads2D switch culling itself on and
    // off.
    gl.CullFace(GL_BACK);
    gl.DepthFunc(GL_LEQUAL);
    const GLenum error = gl.GetError();
    if (error != GL_NO_ERROR) {
        log::Error("GL: error {0} while setting up the renderer", error);
        return false;
    }
    return true;
}

// Records the layout once in a vertex array, leaving the per-instance pointers to DrawInstances. A
// mesh without vertices or without indices makes no GL objects and gives NO_MESH.
MeshId Device::CreateMesh(const MeshData& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty())
        return NO_MESH;
    GlMesh m;
    gl.GenVertexArrays(1, &m.vao);
    gl.GenBuffers(1, &m.vertexBuffer);
    gl.GenBuffers(1, &m.indexBuffer);
    gl.BindVertexArray(m.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                  mesh.vertices.data(), GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    gl.EnableVertexAttribArray(ATTR_VERTEX_COLOR);
    gl.VertexAttribPointer(ATTR_VERTEX_COLOR, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                           Offset(offsetof(Vertex, color)));
    // Attributes 3 to 7 step once per instance instead of once per vertex. Their pointers are not
    // set here, because they depend on where each batch starts in the instance buffer.
    for (GLuint a = ATTR_INSTANCE_MODEL; a <= ATTR_INSTANCE_COLOR; ++a) {
        gl.EnableVertexAttribArray(a);
        gl.VertexAttribDivisor(a, 1);
    }
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                  GL_STATIC_DRAW);
    gl.BindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
    meshes.push_back(m);
    // The size after the push is the id, so the first mesh gets 1 and sits at index 0;
    // DrawInstances subtracts the 1 again.
    return static_cast<MeshId>(meshes.size());
}

// Picks one of three uploads: one channel with swizzles, coverage widened to RGBA, or plain RGBA.
// With null pixels the storage is made and its contents are left undefined, to be filled through
// UpdateTexture.
TextureId Device::CreateTexture(int width, int height, TextureFormat format, const std::uint8_t* pixels) {
    GLuint t = 0;
    gl.GenTextures(1, &t);
    gl.BindTexture(GL_TEXTURE_2D, t);
    // GL expects rows padded to 4 bytes by default. A one-channel row 5 texels wide would then be
    // read as 8 bytes and the image would come out slanted.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool expand = format == TextureFormat::R8 && !swizzle;
    if (format == TextureFormat::R8 && swizzle) {
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // Glyph atlases: white, with the single channel as coverage.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        // Sampling a texel with coverage 128 thus gives (1, 1, 1, 128/255), the same as the
        // widened RGBA path, so the shader needs no separate case for glyphs.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (expand) {
        const auto texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        const std::vector<std::uint8_t> rgba =
            pixels ? WhiteWithCoverage(pixels, texels) : std::vector<std::uint8_t>();
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels ? rgba.data() : nullptr);
    } else {
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    // The default minifying filter reads mipmaps, and none are uploaded; without this line the
    // texture would be incomplete and could not be sampled.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at the border from mixing in texels of the opposite edge.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures.push_back(t);
    // The format later updates must send. Widened coverage is stored as RGBA, so it counts as
    // GL_RGBA here.
    textureFormats.push_back(format == TextureFormat::R8 && swizzle ? GL_RED : GL_RGBA);
    coverageAsAlpha.push_back(expand);
    return static_cast<TextureId>(textures.size() - 1);
}

// Unknown and destroyed ids are ignored. The pixels are tightly packed in the format given to
// CreateTexture, so coverage stays one byte a texel for the caller even where it is stored as
// RGBA.
void Device::UpdateTexture(TextureId texture, const PixelRect& r, const std::uint8_t* pixels) {
    if (texture >= textures.size() || !textures[texture])
        return;
    gl.BindTexture(GL_TEXTURE_2D, textures[texture]);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (coverageAsAlpha[texture]) {
        const auto texels = static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height);
        // The temporary vector lives until the end of this statement, and GL has read the pixels
        // by the time the call returns.
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                         WhiteWithCoverage(pixels, texels).data());
        return;
    }
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, textureFormats[texture], GL_UNSIGNED_BYTE,
                     pixels);
}

void Device::DestroyTexture(TextureId texture) {
    // The white texture stays for the device's lifetime because DrawQuads2D falls back to it. A
    // second call for the same id finds 0 and does nothing.
    if (texture == WHITE_TEXTURE || texture >= textures.size() || !textures[texture])
        return;
    gl.DeleteTextures(1, &textures[texture]);
    textures[texture] = 0;
}

void Device::BeginFrame(int width, int height) {
    // A window of 0 x 0 counts as 1 x 1, so the screen size given to the quad shader is never
    // zero.
    frameWidth = std::max(width, 1);
    frameHeight = std::max(height, 1);
    gl.Viewport(0, 0, frameWidth, frameHeight);
}

// Sets up all that DrawInstances shares within a view: viewport, depth test, program, camera and
// light. The rectangle goes to GL as it is, so its y counts from the bottom of the window.
void Device::BeginView(const PixelRect& v, const ViewClear& clear, const glm::mat4& viewProjection,
                       const glm::vec3& cameraPosition, const SceneLighting& l) {
    gl.Viewport(v.x, v.y, v.width, v.height);
    GLbitfield bits = 0;
    if (clear.color) {
        gl.ClearColor(clear.background.r, clear.background.g, clear.background.b, clear.background.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (clear.depth)
        bits |= GL_DEPTH_BUFFER_BIT;
    if (bits) {
        // glClear ignores the viewport but obeys the scissor, so the scissor is what keeps the
        // clear from wiping other views.
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(v.x, v.y, v.width, v.height);
        // A blended draw leaves depth writes off, and glClear would then leave the depth buffer
        // untouched.
        gl.DepthMask(GL_TRUE);
        gl.Clear(bits);
        gl.Disable(GL_SCISSOR_TEST);
    }
    gl.Enable(GL_DEPTH_TEST);
    gl.UseProgram(meshProgram.id);
    // GL_FALSE means no transposing: glm stores its matrices by column, as GL expects.
    gl.UniformMatrix4fv(meshProgram.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl.Uniform3f(meshProgram.cameraPosition, cameraPosition.x, cameraPosition.y, cameraPosition.z);
    // Callers may give any length but zero: (0, 3, 4) becomes (0, 0.6, 0.8).
    const glm::vec3 dir = glm::normalize(l.lightDirection);
    gl.Uniform3f(meshProgram.lightDirection, dir.x, dir.y, dir.z);
    gl.Uniform3f(meshProgram.lightColor, l.lightColor.r, l.lightColor.g, l.lightColor.b);
    gl.Uniform3f(meshProgram.ambientSky, l.ambientSky.r, l.ambientSky.g, l.ambientSky.b);
    gl.Uniform3f(meshProgram.ambientGround, l.ambientGround.r, l.ambientGround.g, l.ambientGround.b);
    gl.Uniform3f(meshProgram.fogColor, l.fogColor.r, l.fogColor.g, l.fogColor.b);
    gl.Uniform2f(meshProgram.fogRange, l.fogStart, l.fogEnd);
}

void Device::Upload(GLuint buffer, GLsizeiptr& capacity, const void* data, GLsizeiptr bytes) const {
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // At least doubling keeps a slowly growing load from resizing every frame: with room for
        // 1000 bytes, a need of 1200 gives 2000, while a need of 5000 gives 5000.
        capacity = std::max(bytes, capacity * 2);
        gl.BufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_STREAM_DRAW);
    } else {
        gl.BufferData(GL_ARRAY_BUFFER, capacity, nullptr,
                      GL_STREAM_DRAW); // orphan: no wait on the last frame
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, bytes, data);
}

// Replaces the previous batch data, so the first and count passed to DrawInstances refer to the
// latest upload.
void Device::UploadInstances(std::span<const InstanceData> instances) {
    Upload(instanceBuffer, instanceCapacity, instances.data(),
           static_cast<GLsizeiptr>(instances.size_bytes()));
}

void Device::SetBlend(Blend blend) const {
    // Behind passes only where something nearer has already been drawn, so it must come after the
    // things that hide it. The other modes keep the nearest surface, and the equal case lets a
    // surface be drawn again at the same depth.
    gl.DepthFunc(blend == Blend::Behind ? GL_GREATER : GL_LEQUAL);
    if (blend == Blend::Opaque || blend == Blend::Behind) {
        gl.Disable(GL_BLEND);
        // Behind writes no depth, since it would replace the nearer depth of the object in front.
        gl.DepthMask(blend == Blend::Opaque ? GL_TRUE : GL_FALSE);
        gl.Enable(GL_CULL_FACE);
        return;
    }
    gl.Enable(GL_BLEND);
    // See-through surfaces are still tested against depth but do not write it, so they do not hide
    // one another; their order is up to the caller. With culling off, both sides show.
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    // Additive adds colour times alpha and keeps the target's alpha: 0.4 at alpha 0.5 over 0.3
    // gives 0.5. The other mode mixes: alpha 0.5 over alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, and
    // an opaque target stays at 1.
    if (blend == Blend::Additive)
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws count instances starting at first from the last upload. The shading uniform goes to the
// program in use, which has to be the one BeginView selected.
void Device::DrawInstances(MeshId mesh, Shading shading, Blend blend, std::uint32_t first,
                           std::uint32_t count) {
    if (mesh == NO_MESH || mesh > meshes.size() || count == 0)
        return;
    const GlMesh& m = meshes[mesh - 1];
    SetBlend(blend);
    gl.Uniform1i(meshProgram.shading, static_cast<int>(shading));
    gl.BindVertexArray(m.vao);
    // The pointer calls below record this buffer, so it must be bound before them.
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // No base-instance draw on GLES 3.0, so the instance attributes start at the batch instead.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
    for (GLuint c = 0; c < 4; ++c)
        gl.VertexAttribPointer(ATTR_INSTANCE_MODEL + c, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                               Offset(base + offsetof(InstanceData, model) + c * sizeof(glm::vec4)));
    gl.VertexAttribPointer(ATTR_INSTANCE_COLOR, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                           Offset(base + offsetof(InstanceData, color)));
    gl.DrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                             static_cast<GLsizei>(count));
    gl.BindVertexArray(0);
}

void Device::DrawQuads2D(std::span<const Vertex2D> corners, TextureId texture, const PixelRect* scissor) {
    if (corners.empty())
        return;
    // The last view may have left a smaller viewport, while 2D positions refer to the whole frame.
    gl.Viewport(0, 0, frameWidth, frameHeight);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (scissor) {
        gl.Enable(GL_SCISSOR_TEST);
        // glScissor rejects negative sizes, so an inverted rectangle is turned into an empty one
        // that draws nothing.
        gl.Scissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
    }
    gl.UseProgram(quadProgram.id);
    gl.Uniform2f(quadProgram.screenSize, static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    // This 0 is the texture unit selected below, not a texture name or id.
    gl.Uniform1i(quadProgram.texture, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    // Unknown and destroyed ids fall back to white, so the quads still appear.
    const GLuint t =
        texture < textures.size() && textures[texture] ? textures[texture] : textures[WHITE_TEXTURE];
    gl.BindTexture(GL_TEXTURE_2D, t);
    gl.BindVertexArray(quadVao);
    // Each round fills the buffer from its start, so the same indices serve every batch: 16385
    // quads are 65540 corners, drawn as 65536 and then 4.
    for (std::size_t start = 0; start < corners.size(); start += MAX_QUADS_PER_DRAW * 4) {
        const std::size_t n = std::min(corners.size() - start, MAX_QUADS_PER_DRAW * 4);
        Upload(quadVertexBuffer, quadCapacity, corners.data() + start,
               static_cast<GLsizeiptr>(n * sizeof(Vertex2D)));
        // Whole quads only: 10 corners make 10 / 4 = 2 quads and 12 indices.
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(n / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    gl.BindVertexArray(0);
    if (scissor)
        gl.Disable(GL_SCISSOR_TEST);
    // Undoes the depth mask a blended mesh draw may have left off.
    gl.DepthMask(GL_TRUE);
}

bool Device::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    width = frameWidth;
    height = frameHeight;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    // GL returns the bottom row first and callers get the top row first: at height 3, output row 0
    // is copied from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    rgba.data() + static_cast<std::size_t>(y) * row);
    return gl.GetError() == GL_NO_ERROR;
}

} // namespace

std::unique_ptr<IRenderDevice> CreateDevice(void* (*lookup)(const char*), bool gles) {
    Functions functions;
    const char* missing = "";
    if (!functions.Load(lookup, &missing)) {
        log::Error("GL: the context has no {0}", missing);
        return nullptr;
    }
    const auto text = [&](GLenum name) { return reinterpret_cast<const char*>(functions.GetString(name)); };
    log::Info("GL: {0} on {1}", text(GL_VERSION), text(GL_RENDERER));
    // WebGL 2 is OpenGL ES 3.0 without texture swizzles.
    const bool webgl = std::string_view(text(GL_VERSION)).find("WebGL") != std::string_view::npos;
    // The table is copied into the device, so the local one can go at return. Without swizzles,
    // coverage textures take the widened RGBA path.
    auto device = std::make_unique<Device>(functions, gles, !webgl);
    // On failure the unique_ptr destroys the device, and its destructor deletes the GL objects it
    // holds.
    if (!device->Init())
        return nullptr;
    return device;
}

} // namespace wb::render::gl
