#pragma once

namespace engine {

// The host's own way to pick a picture (a file picker, on a phone its camera too). Hosts without
// one provide none. What the player picks arrives later, as a dropped picture does.
class PictureChooser {
 public:
  virtual ~PictureChooser() = default;

  // Opens the picker; called from a press, which browsers require before they show one.
  virtual void choose() = 0;
};

}  // namespace engine
