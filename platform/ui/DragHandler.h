#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A drag as the pointer router reports it, in screen pixels (origin bottom-left, y up).
struct DragEvent {
  Vec2 pressPosition;  // where the finger went down
  Vec2 position;       // where it is now
  Vec2 delta;          // moved since the previous event of this drag
};

// A component that receives drags of the finger that went down on its rect (or on a child of it
// that no other handler or button takes first). A drag begins once the finger has moved a few
// pixels from where it went down; began and moved arrive in that same frame, then moved in every
// frame the finger moves, and ended when it lifts. The object needs a rect (RectBox or one of its
// kinds) to be hit.
class DragHandler : public Component {
 public:
  virtual void dragBegan(const DragEvent& /*event*/) {}
  virtual void dragMoved(const DragEvent& /*event*/) {}
  virtual void dragEnded(const DragEvent& /*event*/) {}
};

}  // namespace engine
