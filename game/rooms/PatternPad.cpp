/*
 * Contact with the pad draws the design as a page, encodes it as PNG and offers it to the host's
 * FileOffer service. Each step that can fail returns before the sign or the hint bubble changes,
 * so a failed attempt leaves the screen alone and the next contact tries again. The bubble belongs
 * to GameManager; a routine started here shrinks it after the notice.
 */
#include "game/rooms/PatternPad.h"

#include "game/art/BeadPattern.h"
#include "game/flow/GameManager.h"
#include "game/text/Strings.h"
#include "game/text/TranslatedText.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Png.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileOffer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Text.h"

namespace game {

std::string patternFileName(const std::string& title) {
  const std::string name = title + " pattern.png";
  return engine::DataFolder::isPlainFileName(name) ? name : "pattern.png";
}

void PatternPad::onContactBegin(engine::Collider& other) {
  // The character is recognised by its object's name, so renaming that object would silence the
  // pad.
  if (other.object().name() == "Player") offerPattern();
}

bool PatternPad::offerPattern() {
  engine::FileOffer* offer = services().find<engine::FileOffer>();
  if (!offer) return false;
  const std::optional<engine::Texture> page = drawBeadPattern(design, log());
  if (!page) return false;
  const std::string name = patternFileName(design.title);
  const std::optional<std::string> where = offer->offer(name, engine::encodePng(*page), log());
  if (!where) return false;
  log().info("Bead pattern handed over: " + *where);
  if (label) say(*label, kSavedLabel);
  tellWhere(offer->kind() == engine::FileOffer::Kind::Download ? "pattern_downloaded_as" : "pattern_saved_to", *where);
  return true;
}

// In the hint bubble at the top of the screen, in a smaller font than a hint's so that a whole
// path fits, for a few seconds: the text `key` with where the pattern went.
void PatternPad::tellWhere(const char* key, const std::string& where) {
  GameManager* game = GameManager::Inst.get();
  if (!game || !game->hintTextView || !game->hintTextBg) return;
  game->hintTextView->setFontSize(kNoticeFontSize);
  // The path is captured by value and outlives this call, but `key` is copied only as a pointer,
  // so callers must pass text that lives on, as the literals above do.
  say(*game->hintTextView, [key, where](const Strings& strings) { return strings.format(key, {where}); });
  engine::scaleTo(tweens(), game->hintTextBg->transform(), 1.0f, 0.5f).ease(engine::Ease::OutBounce);
  // Drops the wait of an earlier notice: with contacts at 0 and 3 seconds, the first wait would
  // otherwise hide the second notice at 5, after only 2 seconds.
  stopAllRoutines();
  startRoutine(hideNotice());
}

engine::Routine PatternPad::hideNotice() {
  co_await engine::waitSeconds(kNoticeSeconds);
  // Looked up afresh, since the manager or its bubble may have gone during the wait.
  GameManager* game = GameManager::Inst.get();
  if (game && game->hintTextBg)
    engine::scaleTo(tweens(), game->hintTextBg->transform(), 0.0f, 0.5f).ease(engine::Ease::InBack);
}

}  // namespace game
