#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {
class VirtualCamera;
}

namespace game {

// Frames play for the screen's shape, on the play camera's object. The play camera follows and
// looks at `target`, which this moves every frame to the character (across only as far as keeps
// the view inside the room's sides), but never so near the level's near border that the view's bottom edge shows
// the floor beyond it. A taller screen, whose view
// reaches further down, is looked at less steeply, so its bottom edge falls where a 9 : 16 phone's
// does and its extra height shows more of the room ahead.
class PlayFraming : public engine::Component {
 public:
  engine::Ref<engine::Transform> character;
  engine::Ref<engine::Transform> target;

  void onFrame() override;
};

}  // namespace game
