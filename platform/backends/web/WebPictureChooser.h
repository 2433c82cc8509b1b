#pragma once

#include "platform/backends/BackendGuard.h"
#include "platform/ui/PictureChooser.h"

namespace engine {

// The page's file picker: the page sets Module.choosePicture, which opens it and hands the picked
// picture back to the game.
class WebPictureChooser : public PictureChooser {
 public:
  void choose() override;
};

}  // namespace engine
