#pragma once

#include "platform/core/Component.h"

namespace engine {

// A soft dark disc on the ground under its object, so a character reads as standing on the floor
// without a shadow-map pass. The ground is the plane `groundHeight` below the object's origin.
class BlobShadow : public Component {
 public:
  // World units.
  float radius = 0.45f;
  float groundHeight = 0.0f;
  // 0 is invisible, 1 black at the centre.
  float darkness = 0.45f;
};

}  // namespace engine
