#pragma once

#include "platform/backends/BackendGuard.h"
#include "platform/core/Math.h"

namespace engine {

// One instance of the soft disc shader: a blob shadow or a firework spark.
struct GlDisc {
  Vec3 center{0.0f};
  float radius = 0.0f;
  Vec4 color{1.0f};
};
static_assert(sizeof(GlDisc) == 8 * sizeof(float));

}  // namespace engine
