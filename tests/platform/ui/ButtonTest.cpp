/*
 * Checks when a button press turns into a click and when it is dropped. press() only asks for a
 * click; the next frame delivers it before the every-frame steps, and whether the button is usable
 * is judged at that delivery. click() runs the handler at once, with no frame between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

// Notes, in its every-frame step, how many clicks had landed by then.
class ClickProbe : public Component {
 public:
  // Must be set before the first frame runs, since onFrame() reads through it.
  const int* clicks = nullptr;
  std::vector<int> seen;
  void onFrame() override { seen.push_back(*clicks); }
};

class ButtonPress : public ::testing::Test {
 protected:
  ButtonPress() {
    SceneObject& object = engine_.scene().create("Next");
    object.add<Image>();
    button_ = &object.add<Button>();
    button_->setOnClick([this] { ++clicks_; });
    probe_ = &engine_.scene().create("Probe").add<ClickProbe>();
    probe_->clicks = &clicks_;
  }
  void frame() { engine_.runFrame(1.0f / 60.0f); }

  Engine engine_;
  Button* button_ = nullptr;
  ClickProbe* probe_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ButtonPress, LandsInTheNextFrameBeforeTheEveryFrameSteps) {
  button_->press();
  EXPECT_EQ(clicks_, 0);
  frame();
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(probe_->seen, std::vector<int>{1});
  frame();
  EXPECT_EQ(clicks_, 1) << "one press, one click";
}

TEST_F(ButtonPress, DoesNothingIfTheButtonIsUnusableWhenItLands) {
  // Destroying comes last because button_ cannot be used after it.
  const std::function<void(Button&)> spoilers[] = {
      [](Button& b) { b.object().setActive(false); },
      [](Button& b) { b.setInteractable(false); },
      [](Button& b) { b.setEnabled(false); },
      [](Button& b) { b.scene().destroy(b.object()); },
  };
  for (const auto& spoil : spoilers) {
    button_->press();
    spoil(*button_);
    frame();
  }
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonPress, HandlerMayRebindTheButtonWhileItRuns) {
  int secondClicks = 0;
  // The handler replaces itself while it is still executing, so the button must keep the running
  // function alive until it returns.
  button_->setOnClick([&] {
    ++clicks_;
    button_->setOnClick([&] { ++secondClicks; });
  });
  EXPECT_TRUE(button_->click());
  EXPECT_TRUE(button_->click());
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(secondClicks, 1);
}

}  // namespace
}  // namespace engine
