#pragma once

#include <string_view>

#include "platform/backends/BackendGuard.h"

// GLSL ES 3.00 bodies; GlProgram puts the version line in front. Attribute locations match
// GlAttributes.h (meshes) and the vertex arrays of the disc and UI passes.
namespace engine::shaders {

// Instanced lit meshes and sprites: colour × texture, one directional light, soft ambient and a
// hemisphere tint. Textures are stored top row first, so v is flipped when sampling.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec4 u_uvTransform;  // xy scale, zw offset
uniform vec3 u_towardLight;
uniform vec3 u_lightColor;
uniform float u_ambient;
uniform vec3 u_skyTint;
uniform vec3 u_groundTint;
uniform float u_lit;  // 0 for unlit pictures
out vec2 v_uv;
out vec4 v_color;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  mat3 linear = mat3(model);
  // For rotation × scale, the inverse transpose is the matrix itself over the squared scales.
  vec3 scaleSquared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vec3 normal = normalize(linear * (a_normal / max(scaleSquared, vec3(1e-8))));
  // Lit per vertex: the shapes are small and simple, and a software rasteriser pays per pixel.
  float diffuse = max(dot(normal, u_towardLight), 0.0);
  vec3 hemisphere = mix(u_groundTint, u_skyTint, normal.y * 0.5 + 0.5);
  vec3 light = vec3(u_ambient) + hemisphere + u_lightColor * diffuse;
  v_color = vec4(a_color.rgb * mix(vec3(1.0), light, u_lit), a_color.a);
  v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
  gl_Position = u_viewProjection * model * vec4(a_position, 1.0);
}
)";

inline constexpr std::string_view kMeshFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(u_texture, vec2(v_uv.x, 1.0 - v_uv.y)) * v_color;
}
)";

// The same meshes in their colour alone, for materials without a texture.
inline constexpr std::string_view kPlainMeshFragment = R"(
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = v_color;
}
)";

// Instanced soft discs: blob shadows on the ground and firework sparks facing the camera. The disc
// spans axisU and axisV around its centre; alpha fades from `u_softStart` of the radius to the rim.
inline constexpr std::string_view kDiscVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_centerRadius;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_axisU;
uniform vec3 u_axisV;
out vec2 v_local;
out vec4 v_color;
void main() {
  v_local = a_corner * 2.0;
  v_color = a_color;
  vec3 world = a_centerRadius.xyz + (a_corner.x * u_axisU + a_corner.y * u_axisV) * (2.0 * a_centerRadius.w);
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

inline constexpr std::string_view kDiscFragment = R"(
in vec2 v_local;
in vec4 v_color;
uniform float u_softStart;
layout(location = 0) out vec4 fragColor;
void main() {
  float fade = 1.0 - smoothstep(u_softStart, 1.0, length(v_local));
  float alpha = v_color.a * fade;
  if (alpha <= 0.002) discard;
  fragColor = vec4(v_color.rgb, alpha);
}
)";

// UI triangles, world or screen, already in their final space: colour × texture.
inline constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

inline constexpr std::string_view kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(u_texture, v_uv) * v_color;
}
)";

}  // namespace engine::shaders
