#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace engine {
class RectBox;
class Text;
}  // namespace engine

namespace game {

// The request card's "Your picture" button: the host's picture chooser, whose picture becomes the
// next customer's order. It shows where the host has a chooser, after the tutorial, and not while
// the player's own order is being made.
class PictureOrderButton : public engine::Component {
 public:
  inline static engine::Ref<PictureOrderButton> Inst;  // this button, set at creation

  static constexpr const char* kLabel = "your_picture";          // the label's key until a picture is ordered
  static constexpr const char* kOrderedLabel = "yours_is_next";  // and once one is

  engine::Ref<engine::Text> label;  // the button's text, from the scene builder; ordered() rewrites it
  // The card's picture, and the height of the card's band the button takes: where the button does
  // not show, the picture moves down and grows into half of it.
  engine::Ref<engine::RectBox> picture;
  float band = 0.0f;  // canvas units; the scene builder sets it with the picture

  void onCreate() override { Inst = this; }
  void onFirstFrame() override;
  // Opens the host's chooser.
  void choose();
  // The picture is the next order: the button says so and is done.
  void ordered();
};

class ScriptBinding;
// What scripts may reach of a PictureOrderButton: its label and picture, and the chooser it opens.
void bindScript(ScriptBinding& script, const PictureOrderButton*);

}  // namespace game
