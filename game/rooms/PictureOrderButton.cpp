#include "game/rooms/PictureOrderButton.h"

#include "game/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/PictureChooser.h"
#include "platform/ui/Text.h"

namespace game {

void PictureOrderButton::onFirstFrame() {
  const GameManager* manager = GameManager::Inst.get();
  const bool offered = engine().services().find<engine::PictureChooser>() && manager &&
                       !manager->PlayingCustomOrder() && manager->PlayedLevel() > 0;
  object().setActive(offered);
}

void PictureOrderButton::choose() {
  if (auto* chooser = engine().services().find<engine::PictureChooser>()) chooser->choose();
}

void PictureOrderButton::ordered() {
  if (engine::Text* text = label.get()) text->setText(kOrderedLabel);
  if (auto* button = object().get<engine::Button>()) button->setInteractable(false);
}

}  // namespace game
