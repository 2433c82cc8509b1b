#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// A dark image over the whole screen, hidden until a camera cuts under reduced motion: then it
// shows at full and fades away, so the cut reads as a short fade rather than a jump.
class ScreenCover : public engine::Component {
 public:
  inline static engine::Ref<ScreenCover> Inst;  // the cover, from its creation on
  static constexpr float kFadeSeconds = 0.35f;

  engine::Ref<engine::Image> cover;  // the image, from the scene builder; inactive while unused

  void onCreate() override { Inst = this; }
  void Cover();
};

class ScriptBinding;
// What scripts may reach of the cover: its image, and the fade.
void bindScript(ScriptBinding& script, const ScreenCover*);

}  // namespace game
