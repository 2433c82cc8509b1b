#pragma once

#include "platform/core/Component.h"

namespace engine {

// Fades a UI object and everything under it: every colour drawn in its subtree has its alpha
// multiplied by `opacity` (and by that of any faded object above), so a panel fades as one. At 0
// the subtree draws nothing.
class UiOpacity : public Component {
 public:
  float opacity = 1.0f;  // 0 clear to 1 as drawn
};

}  // namespace engine
