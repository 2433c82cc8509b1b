#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/Gl.h"
#include "platform/render/Texture.h"

namespace engine {

// GPU copies of CPU textures, keyed by Texture::id(), uploaded on first use and again whenever the
// texture's revision moved. Rows go up as stored (top row first), so shaders sample at 1 - v to keep
// (0, 0) the picture's bottom-left. Small pictures (both sides ≤ kNearestMaxSide) are pixel art and
// filter nearest; larger ones filter linear. There are no mipmaps: making them cost a software
// renderer a good part of the start-up, and pictures and text are drawn near their own size. Copies
// unused for kEvictAfterFrames
// frames are freed, so textures that are gone do not hold GPU memory.
class GlTextureCache {
 public:
  static constexpr int kNearestMaxSide = 64;
  static constexpr std::uint64_t kEvictAfterFrames = 600;

  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The GPU texture for `texture`; a 1 × 1 white one for null or empty textures.
  GLuint get(const Texture* texture);
  GLuint white() const { return white_; }
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    GLuint name = 0;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsedFrame = 0;
  };

  static bool isPixelArt(int width, int height) { return width <= kNearestMaxSide && height <= kNearestMaxSide; }
  static void upload(Entry& entry, const Texture& texture);

  std::unordered_map<std::uint64_t, Entry> entries_;
  GLuint white_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
