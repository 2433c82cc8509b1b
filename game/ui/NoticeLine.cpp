/*
 * Puts a composed line of text on the band and starts a routine that hides the band again.
 */
#include "game/ui/NoticeLine.h"

#include <string>

#include "game/script/ScriptBinding.h"
#include "platform/timing/Routine.h"
#include "platform/ui/Text.h"

namespace game {

void NoticeLine::Show(TranslatedText::Compose words) {
  if (!band || !line) return;
  say(*line, std::move(words));
  band->setActive(true);
  // Ends the earlier countdown; otherwise a line shown 3 seconds after another would vanish after
  // 1 second.
  stopRoutine(hiding_);
  hiding_ = startRoutine(hideLater());
}

engine::Routine NoticeLine::hideLater() {
  co_await engine::waitSeconds(kShownSeconds);
  if (band) band->setActive(false);
}

void bindScript(ScriptBinding& script, const NoticeLine*) {
  script.field<&NoticeLine::band>("band").field<&NoticeLine::line>("line");
}

}  // namespace game
