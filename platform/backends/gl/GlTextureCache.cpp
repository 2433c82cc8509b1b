/*
 * Keeps GPU copies of textures, keyed by texture id, and uploads pixels only when a texture is new
 * or its revision has changed. Each get stamps the entry with the current frame, and endFrame uses
 * the stamps to delete entries long unused. Returned names can therefore go stale after endFrame
 * and should be asked for again each frame.
 */
#include "platform/backends/gl/GlTextureCache.h"

namespace engine {

GlTextureCache::GlTextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // There are no mipmaps, and GL's default minifying filter needs them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [id, entry] : entries_) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::get(const Texture* texture) {
  if (texture == nullptr || texture->empty()) return white_;
  auto [found, inserted] = entries_.try_emplace(texture->id());
  Entry& entry = found->second;
  entry.lastUsedFrame = frame_;
  if (inserted) {
    glGenTextures(1, &entry.name);
    upload(entry, *texture);
  } else if (entry.revision != texture->revision()) {
    upload(entry, *texture);
  }
  return entry.name;
}

void GlTextureCache::upload(Entry& entry, const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int width = texture.width();
  const int height = texture.height();
  // At an unchanged size the storage is rewritten in place, and the filters, which depend on size
  // alone, still hold.
  if (width == entry.width && height == entry.height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texture.bytes().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.bytes().data());
    const bool pixelArt = isPixelArt(width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, pixelArt ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, pixelArt ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    entry.width = width;
    entry.height = height;
  }
  entry.revision = texture.revision();
}

void GlTextureCache::endFrame() {
  ++frame_;
  // Sweeps run only every kEvictAfterFrames frames. If that were 100, an entry last used in frame
  // 5 would survive the sweep at 100 and go at 200.
  if (frame_ % kEvictAfterFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsedFrame > kEvictAfterFrames) {
      glDeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
