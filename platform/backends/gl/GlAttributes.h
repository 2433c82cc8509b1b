#pragma once

#include <cstddef>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/Gl.h"

namespace engine {

// Vertex attribute slots shared by the mesh shader and the vertex arrays that feed it.
inline constexpr GLuint kAttributePosition = 0;
inline constexpr GLuint kAttributeNormal = 1;
inline constexpr GLuint kAttributeUv = 2;
inline constexpr GLuint kAttributeModel = 3;  // four columns: 3 to 6
inline constexpr GLuint kAttributeInstanceColor = 7;

namespace gl {

// A byte offset into the bound buffer, as the attribute calls take it: GL passes it as a pointer.
inline const void* offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Enables `attribute` on the bound vertex array, reading `components` floats from the bound buffer.
inline void floatAttribute(GLuint attribute, GLint components, std::size_t stride, std::size_t first) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), offset(first));
}

}  // namespace gl

}  // namespace engine
