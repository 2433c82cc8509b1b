#pragma once

#include <vector>

#include "platform/core/SceneObject.h"

namespace game {

// The tiles of one letter of the art.
struct TotalColor {
  std::vector<engine::Ref<engine::SceneObject>> alphabetList;  // in child order; DesignManager gathers them at creation
};

class ScriptBinding;
// What scripts may reach of a TotalColor: the tiles.
void bindScript(ScriptBinding& script, const TotalColor*);

}  // namespace game
