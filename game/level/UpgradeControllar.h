#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Image;
}

namespace game {

// The upgrade pad: standing on it grows the pad and runs its fill up at 2 per second, and at 0.9
// the upgrade panel opens, once per stay. The pad's object carries a trigger volume and rests at
// scale (2, 2, 2); leaving resets fill and scale.
class UpgradeControllar : public engine::Component {
 public:
  // Scale of the pad at rest, and while the character stands on it.
  static constexpr float kRestingScale = 2.0f;
  static constexpr float kSteppedOnScale = kRestingScale * 1.4f;

  engine::Ref<engine::Image> fill;  // the pad's radial fill, 0 to 1; set by the level template

  void onFrame() override;
  void onContactBegin(engine::Collider& other) override;
  void onContactEnd(engine::Collider& other) override;

 private:
  // The fill runs up: from a contact's start until the pad's 0.5 s growth ends (the character) or the
  // contact ends (anything else).
  bool isfilled = false;
  bool isopen = false;  // the panel has opened during this stay; leaving clears it
};

}  // namespace game
