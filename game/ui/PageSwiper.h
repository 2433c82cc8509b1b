#pragma once

#include "platform/core/Math.h"
#include "platform/timing/Routine.h"
#include "platform/ui/DragHandler.h"

namespace game {

// Turns a tall panel into vertical pages one screen height apart: the panel follows the finger
// while dragged and, on release, glides on to the next page or back to the one it rests on.
class PageSwiper : public engine::DragHandler {
 public:
  float percentThreshold = 0.2f;  // share of the screen height a drag must cover to turn the page
  float easing = 0.5f;            // seconds of the glide to the page

  void onFirstFrame() override;
  void dragMoved(const engine::DragEvent& event) override { OnDrag(event); }
  void dragEnded(const engine::DragEvent& event) override { OnEndDrag(event); }

  void OnDrag(const engine::DragEvent& data);
  void OnEndDrag(const engine::DragEvent& data);
  engine::Routine SmothMove(engine::Vec3 startpos, engine::Vec3 endpos, float seconds);

 private:
  float screenHeight() const;

  // World position of the page at rest: taken on the first frame, moved by a page at each turn.
  engine::Vec3 panelLocation{0.0f};
};

}  // namespace game
