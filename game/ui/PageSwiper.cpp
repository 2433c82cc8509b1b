/*
 * Moves a panel with the finger and settles it on a page at release. A drag offsets the panel from
 * a stored rest position, which a drag too short to turn the page leaves alone, and the release
 * starts a routine that glides from where the panel is to the rest position.
 */
#include "game/ui/PageSwiper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameClock.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace game {

void PageSwiper::onFirstFrame() { panelLocation = transform().position(); }

float PageSwiper::screenHeight() const { return screen().size().y; }

void PageSwiper::OnDrag(const engine::DragEvent& data) {
  const float travelled = data.pressPosition.y - data.position.y;
  transform().setPosition({panelLocation.x, panelLocation.y - travelled, panelLocation.z});
}

void PageSwiper::OnEndDrag(const engine::DragEvent& data) {
  const float height = screenHeight();
  // On a screen 2000 high, a drag from y 1500 to 1000 gives 0.25, which passes the default
  // threshold of 0.2.
  const float percentage = (data.pressPosition.y - data.position.y) / height;
  engine::Vec3 target = panelLocation;
  if (std::abs(percentage) >= percentThreshold) {
    // A finger moving down lowers the panel by a page; moving up raises it.
    target.y += percentage > 0.0f ? -height : height;
    panelLocation = target;
  }
  startRoutine(SmothMove(transform().position(), target, easing));
}

engine::Routine PageSwiper::SmothMove(engine::Vec3 startpos, engine::Vec3 endpos, float seconds) {
  float t = 0.0f;
  while (t <= 1.0f) {
    t += clock().deltaTime / seconds;
    const float u = std::clamp(t, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: u = 0.25 gives about 0.16, u = 0.5 gives 0.5.
    const float s = u * u * (3.0f - 2.0f * u);
    // The last step writes the target itself, free of rounding.
    transform().setPosition(u >= 1.0f ? endpos : startpos + (endpos - startpos) * s);
    co_await engine::nextFrame();
  }
}

}  // namespace game
