#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/LayoutScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"

namespace engine::test {

// An engine with a screen-space canvas, a pointer router and a floating joystick, driven frame by
// frame at 60 frames a second. On the reference screen, the default here, canvas units are pixels
// and the canvas centre is at (540, 960).
struct UiTestScene {
  explicit UiTestScene(Vec2 screen = kReferenceResolution) {
    engine.screen().resize(screen);
    canvas = &engine.scene().create("Canvas").add<Canvas>();
    router = &engine.scene().create("PointerRouter").add<PointerRouter>();
    joystick = &engine.scene().create("Joystick").add<FloatingJoystick>();
    joystick->setDeadZone(0.1f);
    joystick->setHandleRange(100.0f);
  }

  // A button with an image, centred `offset` canvas units from the centre of `parent` (the canvas
  // when null), counting its clicks in `clicks`.
  Button& addButton(const std::string& name, Vec2 offset, Vec2 size, int& clicks, Transform* parent = nullptr) {
    SceneObject& object = engine.scene().create(name, parent ? parent : &canvas->transform());
    Image& image = object.add<Image>();
    image.setSize(size);
    image.setAnchorOffset(offset);
    Button& button = object.add<Button>();
    button.setOnClick([&clicks] { ++clicks; });
    return button;
  }

  void frame() { engine.runFrame(1.0f / 60.0f); }
  void down(Vec2 at) {
    engine.input().pointerDown(at);
    frame();
  }
  void moveTo(Vec2 at) {
    engine.input().pointerMove(at);
    frame();
  }
  void up() {
    engine.input().pointerUp();
    frame();
  }

  Engine engine;
  Canvas* canvas = nullptr;
  PointerRouter* router = nullptr;
  FloatingJoystick* joystick = nullptr;
};

}  // namespace engine::test
