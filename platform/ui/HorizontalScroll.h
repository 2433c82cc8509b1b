#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/DragHandler.h"

namespace engine {

class Transform;

// A row that a finger drags sideways: on the viewport's object (which needs a rect), it moves the
// content child (which needs one too) along x by the drag, kept so that a content wider than the
// viewport always covers it and a narrower one stays inside it. Nothing is clipped.
class HorizontalScroll : public DragHandler {
 public:
  Transform* content() const { return content_.get(); }
  void setContent(Transform& content) { content_ = &content; }

  // By `pixels` along the screen's x, as far as the bounds allow.
  void scrollBy(float pixels);

  void dragMoved(const DragEvent& event) override { scrollBy(event.delta.x); }

 private:
  Ref<Transform> content_;
};

}  // namespace engine
