#pragma once

#include <vector>

#include "platform/core/SceneObject.h"

namespace game {

// The tiles of one letter of the art.
struct TotalColor {
  std::vector<engine::Ref<engine::SceneObject>> alphabetList;  // in child order; DesignManager gathers them at creation
};

}  // namespace game
