#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/backends/BackendGuard.h"
#include "platform/engine/Engine.h"
#include "platform/input/SteerKeys.h"

namespace engine {

// The page's canvas with its WebGL 2 context, and the bridge from the browser's events to the
// engine: the first finger, or the left mouse button, as the pointer (layout pixels, origin
// bottom-left), Escape and Space as keys, arrows and WASD by key position as the "Horizontal" and
// "Vertical" axes. The game is paused while the page is hidden or left (pagehide, beforeunload) and
// while the WebGL context is lost: each stretch of those is one pause and one resume.
//
// Layout pixels are the element's CSS size times the device pixel ratio, capped at kMaxPixelRatio:
// the input and the screen-space UI work in them. The drawing buffer holds drawingScale() of them
// on each axis, so a slow device can draw fewer pixels without the layout moving.
class WebCanvas {
 public:
  // Null with `error` set to one line when the element `selector` ("#canvas") takes no WebGL 2
  // context. The context is current once this returns.
  static std::unique_ptr<WebCanvas> open(const char* selector, std::string& error);

  // Stops listening and destroys the context.
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Sharper than this buys little on a phone and costs a fill rate it does not have.
  static constexpr double kMaxPixelRatio = 2.0;
  // Drawn pixels per CSS pixel the drawing scale never goes below: coarser looks broken.
  static constexpr double kMinDrawnPixelRatio = 0.75;

  // Drawing buffer size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // The screen the input and the UI are laid out in, in layout pixels.
  int layoutWidth() const { return layoutWidth_; }
  int layoutHeight() const { return layoutHeight_; }
  double drawingScale() const { return drawingScale_; }
  // The lowest drawing scale on this screen: kMinDrawnPixelRatio over the capped pixel ratio.
  double minDrawingScale() const;
  // The share of layout pixels drawn on each axis, within [minDrawingScale(), 1]; the next
  // fitToPage sizes the drawing buffer by it.
  void setDrawingScale(double scale);

  // From now on the browser's events go to `engine`, which must outlive this canvas.
  void listen(Engine& engine);
  // The layout size and the pixel ratio, as the screen the game lays out on.
  void writeScreen(Screen& screen) const;
  // The page's safe-area insets in layout pixels, for the screen of the engine listened to.
  void setSafeInsets(ScreenInsets insets);
  // Sizes the layout to the element's size on screen and the drawing buffer to its share of it,
  // and describes the layout as the engine's screen; true when either changed, so the caller moves
  // its viewport.
  bool fitToPage();
  // Runs `action` once, inside the first touch, click or key press: browsers let sound start only
  // there.
  void onFirstGesture(std::function<void()> action) { firstGesture_ = std::move(action); }
  // Runs `action` right after each pause or resume is posted, inside the browser's event: a hidden
  // page gets no more animation frames, so work due on pausing cannot wait for the next one.
  void onPauseChange(std::function<void(bool paused)> action) { pauseChange_ = std::move(action); }
  // Runs `action` when the WebGL context is lost (after the pause, with the context already
  // unusable: every GPU object is gone) and when it is back (before the resume, with the context
  // current and empty). The browser is told the page will restore it.
  void onContextChange(std::function<void(bool lost)> action) { contextChange_ = std::move(action); }
  bool contextLost() const { return (pauseReasons_ & kContextLost) != 0; }

 private:
  enum class PointerSource { None, Mouse, Finger };
  // Why the game is paused; any of them pauses it.
  static constexpr unsigned kHidden = 1u << 0;
  static constexpr unsigned kLeaving = 1u << 1;
  static constexpr unsigned kContextLost = 1u << 2;

  WebCanvas(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
      : selector_(std::move(selector)), context_(context) {}

  static EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL onContext(int eventType, const void* reserved, void* self);
  static EM_BOOL onAnimationFrameAfterLeaving(double time, void* self);
  static void onPageEvent(void* self, int event);

  void handleTouch(int eventType, const EmscriptenTouchEvent& event);
  bool handleMouse(int eventType, const EmscriptenMouseEvent& event);
  bool handleKey(int eventType, const EmscriptenKeyboardEvent& event);
  void setPauseReason(unsigned reason, bool on);
  void gesture();
  // Element coordinates in CSS pixels to layout pixels, origin bottom-left.
  Vec2 fromElement(long x, long y) const;

  std::string selector_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  Engine* engine_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int layoutWidth_ = 0;
  int layoutHeight_ = 0;
  double drawingScale_ = 1.0;
  double pixelRatio_ = 1.0;
  double cssWidth_ = 1.0;
  double cssHeight_ = 1.0;
  PointerSource pointer_ = PointerSource::None;
  long finger_ = 0;
  // When the last touch event came, in ms: the browser's mouse copies of a touch follow it.
  double lastTouchMs_ = -1.0e9;
  unsigned pauseReasons_ = 0;
  SteerKeys steer_;
  std::function<void()> firstGesture_;
  std::function<void(bool)> pauseChange_;
  std::function<void(bool)> contextChange_;
};

}  // namespace engine
