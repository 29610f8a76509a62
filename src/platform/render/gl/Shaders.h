#pragma once
#include <string>

namespace wb::render::gl {

enum class ShaderStage { Vertex, Fragment };

/// GLSL for the world's meshes and for the 2D layer, written once for both desktop GL 3.3 core
/// and GLES 3.0: `Source` puts the matching version line (and precisions on GLES) in front.
namespace shaders {
extern const char* const MESH_VERTEX;
extern const char* const MESH_FRAGMENT;
extern const char* const QUAD_VERTEX;
extern const char* const QUAD_FRAGMENT;

/// `body` with the preamble of the target: "#version 330 core" or "#version 300 es" with precisions.
std::string Source(const char* body, bool gles);
} // namespace shaders

} // namespace wb::render::gl
