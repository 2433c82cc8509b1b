#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Scene;
class Text;

// A full-screen advert of the local ad network: a card over every other screen with a title, a
// countdown of whole seconds and a close button. A press anywhere else on the card is a click on
// the advert, so nothing under it takes presses while it is up. It is kept across scene reloads,
// so an advert shown just before a level change stays on screen; whoever built it destroys it.
class AdvertCard : public Component {
 public:
  static constexpr int kSortOrder = 1000;

  struct Callbacks {
    std::function<void()> clicked;   // the card was pressed away from the close button
    std::function<void()> closed;    // the close button was pressed
    std::function<void()> finished;  // the countdown reached 0; runs once
  };

  // A root object "Advert" with the card, counting down from `seconds`.
  static AdvertCard& build(Scene& scene, std::string_view title, float seconds, Callbacks callbacks);

  void onFrame() override;

 private:
  void showRemaining();

  Callbacks callbacks_;
  Ref<Text> countdown_;
  float remaining_ = 0.0f;
  int shownSeconds_ = -1;
  bool finished_ = false;
};

}  // namespace engine
