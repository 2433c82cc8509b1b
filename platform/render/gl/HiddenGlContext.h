#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// An OpenGL 3.3 core context on a hidden window of SDL's offscreen video driver, current on the
// calling thread: renders with no display, for tests, benchmarks and tools.
class HiddenGlContext {
 public:
  // Null with `error` set (SDL's own message) when the driver or the context cannot be made.
  static std::unique_ptr<HiddenGlContext> create(int width, int height, std::string& error);
  ~HiddenGlContext();
  HiddenGlContext(const HiddenGlContext&) = delete;
  HiddenGlContext& operator=(const HiddenGlContext&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  HiddenGlContext(SDL_Window* window, void* context, int width, int height)
      : window_(window), context_(context), width_(width), height_(height) {}

  SDL_Window* window_;
  void* context_;
  int width_;
  int height_;
};

}  // namespace engine
