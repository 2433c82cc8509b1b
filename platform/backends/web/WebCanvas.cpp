#include "platform/backends/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace engine {
namespace {

// Browsers send mouse copies of a touch soon after it; mouse events this close to a touch are those.
constexpr double kMouseCopyWindowMs = 1000.0;

// Key positions ("KeyW" wherever the layout puts W), so WASD steers on every keyboard.
struct SteerKey {
  const char* code;
  Vec2 direction;
};
constexpr SteerKey kSteerKeys[] = {
    {"ArrowLeft", {-1, 0}}, {"KeyA", {-1, 0}}, {"ArrowRight", {1, 0}}, {"KeyD", {1, 0}},
    {"ArrowDown", {0, -1}}, {"KeyS", {0, -1}}, {"ArrowUp", {0, 1}},    {"KeyW", {0, 1}},
};
static_assert(std::size(kSteerKeys) <= SteerKeys::kMaxKeys);

// What the page tells onPageEvent.
enum PageEvent { kPageHide = 0, kPageShow = 1, kBeforeUnload = 2 };

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// The page's ways out, and back from the browser's page cache, as PageEvent codes to `handler`, a
// void(void* self, int event) (EM_JS takes no function pointer types).
EM_JS(void, listenToPageEvents, (void* handler, void* self), {
  var call = function(code) { wasmTable.get(handler)(self, code); };
  window.addEventListener('pagehide', function() { call(0); });
  window.addEventListener('pageshow', function(event) { if (event.persisted) call(1); });
  window.addEventListener('beforeunload', function() { call(2); });
});
// clang-format on

const EmscriptenTouchPoint* changedTouch(const EmscriptenTouchEvent& event, bool anyFinger, long finger) {
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event.touches[i];
    if (touch.isChanged && (anyFinger || touch.identifier == finger)) return &touch;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::open(const char* selector, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  // Multisampling costs a software-drawn page more than the edges gain on a phone screen.
  attributes.antialias = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  // The drawing uses WebGL 2's core alone; turning on every extension the browser offers costs a
  // round trip to its GPU side each, a large part of the start on a software-drawn page.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
  if (context <= 0) {
    error = std::string("No WebGL 2 context on ") + selector;
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  // Shaders then compile on the browser's own threads while the page goes on.
  emscripten_webgl_enable_extension(context, "KHR_parallel_shader_compile");
  std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, context));
  canvas->fitToPage();
  return canvas;
}

WebCanvas::~WebCanvas() {
  emscripten_html5_remove_all_event_listeners();
  emscripten_webgl_destroy_context(context_);
}

void WebCanvas::listen(Engine& engine) {
  engine_ = &engine;
  const char* element = selector_.c_str();
  emscripten_set_touchstart_callback(element, this, EM_TRUE, &WebCanvas::onTouch);
  emscripten_set_touchmove_callback(element, this, EM_TRUE, &WebCanvas::onTouch);
  emscripten_set_touchend_callback(element, this, EM_TRUE, &WebCanvas::onTouch);
  emscripten_set_touchcancel_callback(element, this, EM_TRUE, &WebCanvas::onTouch);
  emscripten_set_mousedown_callback(element, this, EM_TRUE, &WebCanvas::onMouse);
  emscripten_set_mousemove_callback(element, this, EM_TRUE, &WebCanvas::onMouse);
  emscripten_set_mouseup_callback(element, this, EM_TRUE, &WebCanvas::onMouse);
  emscripten_set_mouseleave_callback(element, this, EM_TRUE, &WebCanvas::onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebCanvas::onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebCanvas::onKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebCanvas::onVisibility);
  emscripten_set_webglcontextlost_callback(element, this, EM_TRUE, &WebCanvas::onContext);
  emscripten_set_webglcontextrestored_callback(element, this, EM_TRUE, &WebCanvas::onContext);
  void (*handler)(void*, int) = &WebCanvas::onPageEvent;
  listenToPageEvents(reinterpret_cast<void*>(handler), this);
  writeScreen(engine.screen());
}

void WebCanvas::writeScreen(Screen& screen) const {
  screen.resize({static_cast<float>(layoutWidth_), static_cast<float>(layoutHeight_)});
  screen.setDensity(static_cast<float>(pixelRatio_));
}

void WebCanvas::setSafeInsets(ScreenInsets insets) {
  if (engine_) engine_->screen().setSafeInsets(insets);
}

double WebCanvas::minDrawingScale() const { return std::min(1.0, kMinDrawnPixelRatio / pixelRatio_); }

void WebCanvas::setDrawingScale(double scale) { drawingScale_ = std::clamp(scale, minDrawingScale(), 1.0); }

bool WebCanvas::fitToPage() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  pixelRatio_ = std::clamp(emscripten_get_device_pixel_ratio(), 0.5, kMaxPixelRatio);
  drawingScale_ = std::max(drawingScale_, minDrawingScale());
  const int layoutWidth = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
  const int layoutHeight = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
  const int width = std::max(1, static_cast<int>(std::lround(layoutWidth * drawingScale_)));
  const int height = std::max(1, static_cast<int>(std::lround(layoutHeight * drawingScale_)));
  cssWidth_ = std::max(cssWidth, 1.0);
  cssHeight_ = std::max(cssHeight, 1.0);
  const bool layoutChanged = layoutWidth != layoutWidth_ || layoutHeight != layoutHeight_;
  if (width == width_ && height == height_ && !layoutChanged) return false;
  width_ = width;
  height_ = height;
  emscripten_set_canvas_element_size(selector_.c_str(), width_, height_);
  if (layoutChanged) {
    layoutWidth_ = layoutWidth;
    layoutHeight_ = layoutHeight;
    if (engine_) writeScreen(engine_->screen());
  }
  return true;
}

Vec2 WebCanvas::fromElement(long x, long y) const {
  const float scaleX = static_cast<float>(layoutWidth_ / cssWidth_);
  const float scaleY = static_cast<float>(layoutHeight_ / cssHeight_);
  return {static_cast<float>(x) * scaleX, static_cast<float>(layoutHeight_) - static_cast<float>(y) * scaleY};
}

void WebCanvas::gesture() {
  if (!firstGesture_) return;
  const std::function<void()> action = std::move(firstGesture_);
  firstGesture_ = nullptr;
  action();
}

EM_BOOL WebCanvas::onTouch(int eventType, const EmscriptenTouchEvent* event, void* self) {
  static_cast<WebCanvas*>(self)->handleTouch(eventType, *event);
  // Taken: the page neither scrolls nor zooms, and the browser makes no mouse copies.
  return EM_TRUE;
}

void WebCanvas::handleTouch(int eventType, const EmscriptenTouchEvent& event) {
  lastTouchMs_ = emscripten_get_now();
  Input& input = engine_->input();
  switch (eventType) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      if (pointer_ != PointerSource::None) break;
      if (const EmscriptenTouchPoint* touch = changedTouch(event, true, 0)) {
        pointer_ = PointerSource::Finger;
        finger_ = touch->identifier;
        input.pointerDown(fromElement(touch->targetX, touch->targetY));
      }
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      if (pointer_ != PointerSource::Finger) break;
      if (const EmscriptenTouchPoint* touch = changedTouch(event, false, finger_)) {
        input.pointerMove(fromElement(touch->targetX, touch->targetY));
      }
      break;
    case EMSCRIPTEN_EVENT_TOUCHEND:
    case EMSCRIPTEN_EVENT_TOUCHCANCEL:
      // The end of a touch counts as a gesture for sound; its start does not.
      if (eventType == EMSCRIPTEN_EVENT_TOUCHEND) gesture();
      if (pointer_ != PointerSource::Finger || !changedTouch(event, false, finger_)) break;
      pointer_ = PointerSource::None;
      input.pointerUp();
      break;
    default:
      break;
  }
}

EM_BOOL WebCanvas::onMouse(int eventType, const EmscriptenMouseEvent* event, void* self) {
  return static_cast<WebCanvas*>(self)->handleMouse(eventType, *event) ? EM_TRUE : EM_FALSE;
}

bool WebCanvas::handleMouse(int eventType, const EmscriptenMouseEvent& event) {
  if (emscripten_get_now() - lastTouchMs_ < kMouseCopyWindowMs) return true;
  Input& input = engine_->input();
  switch (eventType) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event.button != 0) return false;
      gesture();
      if (pointer_ != PointerSource::None) return true;
      pointer_ = PointerSource::Mouse;
      input.pointerDown(fromElement(event.targetX, event.targetY));
      return true;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (pointer_ != PointerSource::Mouse) return false;
      input.pointerMove(fromElement(event.targetX, event.targetY));
      return true;
    case EMSCRIPTEN_EVENT_MOUSEUP:
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
      if (pointer_ != PointerSource::Mouse || (eventType == EMSCRIPTEN_EVENT_MOUSEUP && event.button != 0))
        return false;
      pointer_ = PointerSource::None;
      input.pointerUp();
      return true;
    default:
      return false;
  }
}

EM_BOOL WebCanvas::onKey(int eventType, const EmscriptenKeyboardEvent* event, void* self) {
  return static_cast<WebCanvas*>(self)->handleKey(eventType, *event) ? EM_TRUE : EM_FALSE;
}

bool WebCanvas::handleKey(int eventType, const EmscriptenKeyboardEvent& event) {
  const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
  if (down) gesture();
  const std::string_view code = event.code;
  if (code == "Escape" || code == "Space") {
    if (down && !event.repeat) engine_->input().pressKey(code == "Escape" ? Key::Escape : Key::Space);
    return true;
  }
  const auto key = std::find_if(std::begin(kSteerKeys), std::end(kSteerKeys),
                                [code](const SteerKey& steer) { return code == steer.code; });
  // Other keys keep their browser meaning (reload, developer tools).
  if (key == std::end(kSteerKeys)) return false;
  steer_.set(static_cast<int>(key - std::begin(kSteerKeys)), key->direction, down);
  steer_.applyTo(engine_->input());
  return true;
}

EM_BOOL WebCanvas::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  static_cast<WebCanvas*>(self)->setPauseReason(kHidden, event->hidden != 0);
  return EM_FALSE;
}

void WebCanvas::onPageEvent(void* page, int event) {
  auto* self = static_cast<WebCanvas*>(page);
  switch (event) {
    case kPageHide:
    case kPageShow:
      self->setPauseReason(kHidden, event == kPageHide);
      break;
    case kBeforeUnload:
      // Saved as on a pause. Should the page stay after all, its next frame plays on.
      self->setPauseReason(kLeaving, true);
      emscripten_request_animation_frame(&WebCanvas::onAnimationFrameAfterLeaving, self);
      break;
    default:
      break;
  }
}

EM_BOOL WebCanvas::onAnimationFrameAfterLeaving(double, void* self) {
  static_cast<WebCanvas*>(self)->setPauseReason(kLeaving, false);
  return EM_FALSE;
}

EM_BOOL WebCanvas::onContext(int eventType, const void*, void* self) {
  auto& canvas = *static_cast<WebCanvas*>(self);
  if (eventType == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
    canvas.setPauseReason(kContextLost, true);
    if (canvas.contextChange_) canvas.contextChange_(true);
  } else {
    emscripten_webgl_make_context_current(canvas.context_);
    if (canvas.contextChange_) canvas.contextChange_(false);
    canvas.setPauseReason(kContextLost, false);
  }
  // Taken: on a lost context this tells the browser the page will restore it.
  return EM_TRUE;
}

void WebCanvas::setPauseReason(unsigned reason, bool on) {
  const bool wasPaused = pauseReasons_ != 0;
  pauseReasons_ = on ? (pauseReasons_ | reason) : (pauseReasons_ & ~reason);
  const bool paused = pauseReasons_ != 0;
  if (paused == wasPaused) return;
  engine_->postApplicationPause(paused);
  if (paused) {
    // Keys let go while away send no release to us; nobody should keep walking on return.
    steer_.releaseAll();
    steer_.applyTo(engine_->input());
  }
  if (pauseChange_) pauseChange_(paused);
}

}  // namespace engine
