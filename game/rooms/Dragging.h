#pragma once

#include "platform/core/Component.h"

namespace game {

// The iron. While the primary pointer is held it dashes to a random spot on the paper, one dash
// at a time; every finished dash adds 0.05 to the progress and steps the paper's ironing stage.
// At progress 1 it hides itself and hands over to GameManager::PressedArt.
class Dragging : public engine::Component {
 public:
  // True while the iron is ready for the next dash: from the start, and between dashes until the last.
  bool isTap = true;
  // Ironing progress, 0 to 1: each dash's end adds 0.05, in single precision, so dash 20 reaches 1.0000001.
  float Progress = 0.0f;

  void onFrame() override;

  void TapToPlayAnimation();
  // Shows the paper's ironing stage for progress `val` (unchanged below 0.3).
  void SetPaperMatirials(float val);

 private:
  void dashComplete();
};

}  // namespace game
