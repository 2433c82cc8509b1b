/*
 * Decides once, on the first frame, whether the card offers the player's own picture; if not, it
 * switches the button off and gives half its band to the card's picture. Opening the chooser
 * changes nothing on the button: ordered() relabels and disables it in a separate call.
 */
#include "game/rooms/PictureOrderButton.h"

#include "game/flow/GameManager.h"
#include "game/script/ScriptBinding.h"
#include "game/text/TranslatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/PictureChooser.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/Text.h"

namespace game {

void PictureOrderButton::onFirstFrame() {
  const GameManager* manager = GameManager::Inst.get();
  const bool offered = services().find<engine::PictureChooser>() && manager && !manager->PlayingCustomOrder() &&
                       manager->PlayedLevel() > 0;
  if (offered) return;
  object().setActive(false);
  engine::RectBox* shown = picture.get();
  // The height is divided by below, so it must be above zero.
  if (!shown || !(shown->size().y > 0.0f)) return;
  // With a band of 40 and a picture 200 high, it shifts by 20 and scales by 1.1, to 220 high.
  shown->setAnchorOffset(shown->anchorOffset() - engine::Vec2(0.0f, band / 2));
  shown->transform().setLocalScale(engine::Vec3(1.0f + band / 2 / shown->size().y));
}

void PictureOrderButton::choose() {
  if (auto* chooser = services().find<engine::PictureChooser>()) chooser->choose();
}

void PictureOrderButton::ordered() {
  if (engine::Text* text = label.get()) say(*text, kOrderedLabel);
  if (auto* button = object().get<engine::Button>()) button->setInteractable(false);
}

void bindScript(ScriptBinding& script, const PictureOrderButton*) {
  script.field<&PictureOrderButton::label>("label").field<&PictureOrderButton::picture>("picture");
  script.operation<&PictureOrderButton::choose>("choose");
}

}  // namespace game
