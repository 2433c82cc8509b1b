/*
 * Checks that input is queued as it arrives and becomes visible only when beginFrame() is called.
 * Each call takes in what fits into one frame, tells the listeners about the new state and then
 * runs posted work. Presses and releases that would cancel each other out are spread over several
 * frames, so code that polls once a frame misses none of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace engine {
namespace {

TEST(Input, QueuedKeyIsDownInTheNextFrameOnly) {
  Input input;
  input.pressKey(Key::Escape);
  EXPECT_FALSE(input.keyDown(Key::Escape)) << "a queued key waits for the frame";

  input.beginFrame();
  EXPECT_TRUE(input.keyDown(Key::Escape));
  EXPECT_FALSE(input.keyDown(Key::Space));

  input.beginFrame();
  EXPECT_FALSE(input.keyDown(Key::Escape));
}

TEST(Input, KeyPressedTwiceBeforeAFrameIsDownInTwoFramesInARow) {
  Input input;
  input.pressKey(Key::Space);
  input.pressKey(Key::Escape);
  // The second Space cannot share a frame with the first and waits, but it does not hold back
  // Escape, which was queued before it.
  input.pressKey(Key::Space);

  input.beginFrame();
  EXPECT_TRUE(input.keyDown(Key::Space));
  EXPECT_TRUE(input.keyDown(Key::Escape));
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(Key::Space));
  EXPECT_FALSE(input.keyDown(Key::Escape));
  input.beginFrame();
  EXPECT_FALSE(input.keyDown(Key::Space));
}

TEST(Input, PressAndReleaseQueuedTogetherTakeTwoFrames) {
  Input input;
  input.pointerDown({10.0f, 20.0f});
  input.pointerMove({30.0f, 40.0f});
  input.pointerUp();
  input.pointerDown({50.0f, 60.0f});

  // Takes the press and the move but stops at the release, as a press and a release in one frame
  // would hide the tap. The press position stays at (10, 20) while the pointer is already at (30,
  // 40).
  input.beginFrame();
  EXPECT_TRUE(input.pointerWentDown());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FALSE(input.pointerWentUp());
  EXPECT_EQ(input.pointerPressPosition(), Vec2(10.0f, 20.0f));
  EXPECT_EQ(input.pointerPosition(), Vec2(30.0f, 40.0f));

  input.beginFrame();
  EXPECT_FALSE(input.pointerWentDown());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_TRUE(input.pointerWentUp());

  input.beginFrame();
  EXPECT_TRUE(input.pointerWentDown()) << "the second press waited behind the release";
  EXPECT_EQ(input.pointerPressPosition(), Vec2(50.0f, 60.0f));

  input.beginFrame();
  EXPECT_FALSE(input.pointerWentDown());
  EXPECT_TRUE(input.pointerHeld()) << "held until released";
}

TEST(Input, ReleaseWithoutPressChangesNothing) {
  Input input;
  // With no press before it, the release is dropped and does not linger for a later frame.
  input.pointerUp();
  input.beginFrame();
  EXPECT_FALSE(input.pointerWentUp());
  EXPECT_FALSE(input.pointerHeld());
}

TEST(Input, AxesTakeTheirValueInTheNextFrameClamped) {
  Input input;
  // Out of range on purpose: 2 is cut to 1, while -0.5 below passes unchanged.
  input.setAxis("Horizontal", 2.0f);
  input.setAxis("Vertical", -0.5f);
  EXPECT_EQ(input.axis("Horizontal"), 0.0f);

  input.beginFrame();
  EXPECT_EQ(input.axis("Horizontal"), 1.0f);
  EXPECT_EQ(input.axis("Vertical"), -0.5f);
  EXPECT_EQ(input.axis("Jump"), 0.0f) << "an axis nobody set reads 0";

  input.beginFrame();
  EXPECT_EQ(input.axis("Vertical"), -0.5f) << "an axis keeps its value until set again";
}

class RecordingListener : public InputListener {
 public:
  explicit RecordingListener(std::vector<std::string>& events, std::string name)
      : events_(events), name_(std::move(name)) {}
  void inputFrame(const Input& input) override {
    events_.push_back(name_ + (input.keyDown(Key::Escape) ? " sees Escape" : " sees nothing"));
    // Calling an empty std::function throws, and most listeners here set none.
    if (onFrame) onFrame();
  }
  std::function<void()> onFrame;

 private:
  // Shared by several listeners so that their relative order shows; the vector must outlive them.
  std::vector<std::string>& events_;
  std::string name_;
};

TEST(Input, ListenersSeeTheNewStateThenPostedWorkRunsOnce) {
  Input input;
  std::vector<std::string> events;
  RecordingListener first(events, "first");
  RecordingListener second(events, "second");
  input.addListener(first);
  input.addListener(second);
  input.post([&] {
    events.push_back("posted");
    // Work posted while posted work runs waits for the next beginFrame(), so a task that keeps
    // posting itself cannot trap a frame in an endless loop.
    input.post([&] { events.push_back("posted by posted"); });
  });
  input.pressKey(Key::Escape);

  input.beginFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"first sees Escape", "second sees Escape", "posted"}));

  events.clear();
  input.beginFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"first sees nothing", "second sees nothing", "posted by posted"}));
}

TEST(Input, ListenerRemovedDuringThePassIsNotToldAgain) {
  Input input;
  std::vector<std::string> events;
  RecordingListener first(events, "first");
  RecordingListener second(events, "second");
  // The first listener is called before the second, so this removal happens in the middle of the
  // pass, and the second must be skipped in that very pass.
  first.onFrame = [&] { input.removeListener(second); };
  input.addListener(first);
  input.addListener(second);

  input.beginFrame();
  input.beginFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"first sees nothing", "first sees nothing"}));
}

}  // namespace
}  // namespace engine
