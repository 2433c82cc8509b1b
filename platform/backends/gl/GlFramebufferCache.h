#pragma once

#include <vector>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/Gl.h"

namespace engine {

// Off-screen framebuffers (colour and depth renderbuffers) by size, so renders into targets of a
// size seen before create nothing. Only the few latest sizes are kept.
class GlFramebufferCache {
 public:
  static constexpr std::size_t kKeptSizes = 4;

  GlFramebufferCache() = default;
  ~GlFramebufferCache();
  GlFramebufferCache(const GlFramebufferCache&) = delete;
  GlFramebufferCache& operator=(const GlFramebufferCache&) = delete;

  // The framebuffer of that size; 0 when the driver cannot make one complete.
  GLuint get(int width, int height, int depthBits);

 private:
  struct Entry {
    int width = 0;
    int height = 0;
    int depthBits = 0;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
  };

  static void release(Entry& entry);

  std::vector<Entry> entries_;  // latest used last
};

}  // namespace engine
