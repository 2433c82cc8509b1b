/*
 * Keeps a short list of framebuffers ordered by use, with the least recently used in front. A
 * request either moves its match to the back or builds a new entry, evicting the front one when
 * the list is full.
 */
#include "platform/backends/gl/GlFramebufferCache.h"

#include <algorithm>

namespace engine {

GlFramebufferCache::~GlFramebufferCache() {
  for (Entry& entry : entries_) release(entry);
}

GLuint GlFramebufferCache::get(int width, int height, int depthBits) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.width == width && entry.height == height && entry.depthBits == depthBits;
  });
  if (found != entries_.end()) {
    // Moves the match to the back and keeps the others in order: a hit on B turns A, B, C, D into
    // A, C, D, B.
    std::rotate(found, found + 1, entries_.end());
    return entries_.back().framebuffer;
  }
  if (entries_.size() == kKeptSizes) {
    // The evicted framebuffer's name is dead from here on, so callers should call get() for each
    // use instead of keeping the result.
    release(entries_.front());
    entries_.erase(entries_.begin());
  }
  Entry entry{width, height, depthBits};
  glGenFramebuffers(1, &entry.framebuffer);
  glGenRenderbuffers(1, &entry.color);
  glGenRenderbuffers(1, &entry.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, entry.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, entry.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // A failed entry is not stored, so the next request for this size tries again.
    release(entry);
    return 0;
  }
  entries_.push_back(entry);
  return entry.framebuffer;
}

void GlFramebufferCache::release(Entry& entry) {
  glDeleteFramebuffers(1, &entry.framebuffer);
  glDeleteRenderbuffers(1, &entry.color);
  glDeleteRenderbuffers(1, &entry.depth);
}

}  // namespace engine
