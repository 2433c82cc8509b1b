#pragma once

#include "platform/core/Math.h"

namespace engine {

// Screen pixels kept clear at each edge (a notch, rounded corners, a home bar), as the platform
// reports them.
struct ScreenInsets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  bool operator==(const ScreenInsets&) const = default;
};

// The screen the game is laid out on: its size in pixels (the input's and the UI's pixels, which a
// drawing at reduced resolution may hold fewer of), the safe-area insets and the density (pixels
// per CSS pixel or window point). The host's surface writes it; input, canvases and the renderer
// read it, and the UI refits its canvases in the next input phase after a change.
class Screen {
 public:
  // The portrait phone a run has when nobody says otherwise.
  static constexpr Vec2 kDefaultSize{540.0f, 960.0f};

  Vec2 size() const { return size_; }
  ScreenInsets safeInsets() const { return insets_; }
  float density() const { return density_; }

  void resize(Vec2 pixels) { size_ = pixels; }
  void setSafeInsets(ScreenInsets insets) { insets_ = insets; }
  void setDensity(float pixelsPerPoint) { density_ = pixelsPerPoint; }

 private:
  Vec2 size_ = kDefaultSize;
  ScreenInsets insets_;
  float density_ = 1.0f;
};

}  // namespace engine
