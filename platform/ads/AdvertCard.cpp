/*
 * Builds a full-screen card of UI objects in code and counts down on it frame by frame. build
 * hangs everything under one root object and ties the two buttons to the callbacks; onFrame takes
 * the frame time off the remaining seconds and refreshes the number. The card does not remove
 * itself: closing and finishing are only reported through the callbacks.
 */
#include "platform/ads/AdvertCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/AdLayout.h"
#include "platform/core/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kTopRight{1.0f};
constexpr Vec4 kCardColour{0.08f, 0.08f, 0.12f, 1.0f};
constexpr Vec4 kCloseColour{0.35f, 0.35f, 0.4f, 1.0f};

// Runs a callback the card holds; a copy, since the callback may destroy the card.
void run(const std::function<void()>& callback) {
  const std::function<void()> copy = callback;
  if (copy) copy();
}

}  // namespace

AdvertCard& AdvertCard::build(Scene& scene, std::string_view title, float seconds, Callbacks callbacks) {
  SceneObject& root = scene.create("Advert");
  root.keepAcrossReloads();
  root.add<Canvas>(CanvasSpace::Screen).setSortOrder(kSortOrder);
  auto& card = root.add<AdvertCard>();
  card.callbacks_ = std::move(callbacks);
  card.remaining_ = seconds;

  const Ref<AdvertCard> self(card);
  auto& backdrop = adlayout::fill<Image>(root, "Backdrop");
  backdrop.setColor(kCardColour);
  backdrop.object().add<Button>().setOnClick([self] {
    if (self) run(self->callbacks_.clicked);
  });
  adlayout::add<Text>(backdrop.object(), "Title", kCentre, kCentre, {0, 300}, {900, 160}).setText(title);
  auto& countdown = adlayout::add<Text>(backdrop.object(), "Countdown", kCentre, kCentre, {0, 0}, {400, 300});
  countdown.setFontSize(160.0f);
  card.countdown_ = countdown;

  auto& close = adlayout::add<Image>(backdrop.object(), "Close", kTopRight, kTopRight, {-110, -110}, {140, 140});
  close.setColor(kCloseColour);
  close.object().add<Button>().setOnClick([self] {
    if (self) run(self->callbacks_.closed);
  });
  adlayout::fill<Text>(close.object(), "Label").setText("X");

  // Writes the first number now, so the countdown is not blank until the first onFrame.
  card.showRemaining();
  return card;
}

void AdvertCard::onFrame() {
  if (finished_) return;
  remaining_ -= clock().frameTime;
  showRemaining();
  if (remaining_ > 0.0f) return;
  // Set before the callback, which may destroy the card, so no member is touched after it.
  finished_ = true;
  run(callbacks_.finished);
}

void AdvertCard::showRemaining() {
  // Rounds up, so 4.2 seconds left reads 5 and 0 appears only once the time is up.
  const int seconds = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
  // The text changes only with the whole number; the initial -1 matches no clamped value, so the
  // first call gets through.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (Text* text = countdown_.get()) text->setText(std::to_string(seconds));
}

}  // namespace engine
