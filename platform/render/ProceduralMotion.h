#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Animator;

// Moves a figure's limbs from the state its object's Animator plays, with no clips: every late frame
// the bound limbs are set from their rest pose by the motion that the current state names, with a
// phase from the engine clock. A state without a motion holds the rest pose. A swing has two
// footfalls a cycle, as each leg reaches the front of its swing; `onFootfall` hears each one.
class ProceduralMotion : public Component {
 public:
  // The body carries what bobs and shakes; the limbs swing about their own origins.
  enum class Limb { Body, LeftArm, RightArm, LeftLeg, RightLeg };
  static constexpr std::size_t kLimbs = 5;

  enum class Kind {
    Rest,     // every limb at rest
    Breathe,  // the body bobs up and down by `amplitude` metres
    Swing,    // legs swing by `amplitude` degrees about x, arms against them; the body bobs a little
    Raise,    // arms held up sideways at `amplitude` degrees, no swing
    Shake,    // the body jitters by `amplitude` metres, with a small twist
  };
  struct Motion {
    Kind kind = Kind::Rest;
    float frequency = 1.0f;  // cycles per second
    float amplitude = 0.0f;
  };

  // Binds a limb; the pose it has now is its rest pose. Limbs are pivots: an arm's origin is its
  // shoulder, a leg's its hip.
  void bind(Limb limb, Transform& transform);
  // Gives `state` a motion, replacing one it had.
  void setMotion(std::string_view state, Motion motion);
  void setOnFootfall(std::function<void()> onFootfall) { onFootfall_ = std::move(onFootfall); }

  void onLateFrame() override;

 private:
  struct Bound {
    Ref<Transform> transform;
    Vec3 restPosition{0.0f};
    Quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  struct Entry {
    std::string state;
    Motion motion;
  };

  const Motion* motionFor(const std::string& state) const;
  void pose(Limb limb, Vec3 offset, Vec3 degrees);

  std::array<Bound, kLimbs> limbs_{};
  // A figure has a handful of states, so a list beats a map.
  std::vector<Entry> motions_;
  Ref<Animator> animator_;
  std::function<void()> onFootfall_;
  // The half-cycles of the swing begun so far, each begun by a footfall; none while not swinging.
  std::optional<long long> steps_;
};

}  // namespace engine
