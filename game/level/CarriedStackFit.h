#pragma once

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps the character's carried stack readable under the screen's top, on the character's object.
// Beads stand 0.1 m apart as they are handed out; a stack that would rise above kMostHeight is
// pressed down to it (the stack's anchor scaled in y, so its beads grow flatter), so that however
// large the stack-size upgrade it stays below the hint bubble and the HUD. The "MAX" label stands
// unpressed above the top bead, facing the main camera, so no bead hides a letter of it. Runs late in
// the frame, after the handout tweens have moved the beads.
class CarriedStackFit : public engine::Component {
 public:
  // Metres from the stack's anchor to its top, at most: twenty beads at their full spacing.
  static constexpr float kMostHeight = 2.0f;

  void onFirstFrame() override;
  void onLateFrame() override;

  // The anchor's scale in y for a stack of `beads`: 1 up to kMostHeight, then less.
  static float pressFor(std::size_t beads);

 private:
  std::size_t beads_ = 0;
  engine::Ref<engine::Transform> camera_;  // the main camera, found on the first frame
};

}  // namespace game
