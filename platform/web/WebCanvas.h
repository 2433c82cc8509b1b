#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/SteerKeys.h"

namespace engine {

// The page's canvas with its WebGL 2 context, and the bridge from the browser's events to the
// engine: the first finger, or the left mouse button, as the pointer (pixels, origin bottom-left),
// Escape and Space as keys, arrows and WASD by key position as the "Horizontal" and "Vertical"
// axes, the page hidden and shown again as one pause and resume each.
class WebCanvas {
 public:
  // Null with `error` set to one line when the element `selector` ("#canvas") takes no WebGL 2
  // context. The context is current once this returns.
  static std::unique_ptr<WebCanvas> open(const char* selector, std::string& error);

  // Stops listening and destroys the context.
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Drawing buffer size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // From now on the browser's events go to `engine`, which must outlive this canvas.
  void listen(Engine& engine);
  // Sizes the drawing buffer to the element's size on screen in device pixels and gives the
  // input that size; true when it changed, so the caller moves its viewport.
  bool fitToPage();
  // Runs `action` once, inside the first touch, click or key press: browsers let sound start only
  // there.
  void onFirstGesture(std::function<void()> action) { firstGesture_ = std::move(action); }
  // Runs `action` right after each pause or resume is posted, inside the browser's event: a hidden
  // page gets no more animation frames, so work due on pausing cannot wait for the next one.
  void onPauseChange(std::function<void(bool paused)> action) { pauseChange_ = std::move(action); }

 private:
  enum class PointerSource { None, Mouse, Finger };

  WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : selector_(std::move(selector)), context_(context) {}

  static EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event, void* self);

  void handleTouch(int eventType, const EmscriptenTouchEvent& event);
  bool handleMouse(int eventType, const EmscriptenMouseEvent& event);
  bool handleKey(int eventType, const EmscriptenKeyboardEvent& event);
  void setPaused(bool paused);
  void gesture();
  // Element coordinates in CSS pixels to drawing buffer pixels, origin bottom-left.
  Vec2 fromElement(long x, long y) const;

  std::string selector_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  Engine* engine_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  double cssWidth_ = 1.0;
  double cssHeight_ = 1.0;
  PointerSource pointer_ = PointerSource::None;
  long finger_ = 0;
  // When the last touch event came, in ms: the browser's mouse copies of a touch follow it.
  double lastTouchMs_ = -1.0e9;
  bool paused_ = false;
  SteerKeys steer_;
  std::function<void()> firstGesture_;
  std::function<void(bool)> pauseChange_;
};

}  // namespace engine
