#pragma once

#include "platform/core/SceneObject.h"

namespace game {

// The dark cover over the whole canvas that fades over a camera's cut under reduced motion, with
// its component on the canvas object.
void buildScreenCover(engine::SceneObject& canvas);

}  // namespace game
