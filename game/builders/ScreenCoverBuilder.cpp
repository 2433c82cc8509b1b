/*
 * Hands the ScreenCover component an opaque, near-black image that starts inactive, so the view
 * stays clear until it is switched on.
 */
#include "game/builders/ScreenCoverBuilder.h"

#include "game/builders/ScreenWidgets.h"
#include "game/ui/ScreenCover.h"
#include "platform/ui/Image.h"

namespace game {

void buildScreenCover(engine::SceneObject& canvas) {
  engine::Image& image = widgets::wholeCanvas(canvas, "ScreenCover");
  image.setColor({0.04f, 0.04f, 0.08f, 1.0f});
  image.object().setActive(false);
  canvas.add<ScreenCover>().cover = image;
}

}  // namespace game
