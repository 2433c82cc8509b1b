#pragma once

#include <cstddef>
#include <span>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/Gl.h"

namespace engine {

// A vertex buffer refilled every frame. It grows to the largest upload seen and is then rewritten
// in place, so a steady scene streams without reallocating.
class GlStreamBuffer {
 public:
  GlStreamBuffer() { glGenBuffers(1, &buffer_); }
  ~GlStreamBuffer() { glDeleteBuffers(1, &buffer_); }
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  GLuint id() const { return buffer_; }

  template <typename T>
  void upload(std::span<const T> items) {
    uploadBytes(items.data(), items.size_bytes());
  }

 private:
  void uploadBytes(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (bytes > capacity_) {
      capacity_ = bytes + bytes / 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  }

  GLuint buffer_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace engine
