/*
 * Keeps labels in the player's language by storing on each label's object how its text is
 * composed, not the finished text. The say functions wrap a key or number in a Compose call; show
 * stores it and writes the label. After a language change, retranslate walks the scene and runs
 * the stored calls again.
 */
#include "game/text/TranslatedText.h"

#include "game/text/Strings.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

void retranslate(engine::Transform& node) {
  for (TranslatedText* translated : node.object().getAll<TranslatedText>()) translated->refresh();
  for (engine::Transform* child : node.children()) retranslate(*child);
}

}  // namespace

void TranslatedText::show(Compose compose) {
  compose_ = std::move(compose);
  refresh();
}

void TranslatedText::refresh() {
  // Looked up at each refresh; an object without a Text is left alone.
  engine::Text* text = object().get<engine::Text>();
  if (!text) return;
  text->setText(compose_ ? compose_(services().get<Strings>()) : std::string());
}

void say(engine::Text& text, std::string_view key) {
  if (key.empty()) {
    // A label that never had a translated text (a machine's letter) keeps none.
    if (TranslatedText* translated = text.object().get<TranslatedText>()) {
      // Replaces the stored call with an empty one, so a later retranslate does not bring the old
      // text back.
      translated->show({});
    } else {
      text.setText("");
    }
    return;
  }
  // Copies the key, because the stored call outlives the caller's view.
  say(text, [key = std::string(key)](const Strings& strings) { return std::string(strings.text(key)); });
}

void say(engine::Text& text, TranslatedText::Compose compose) {
  engine::SceneObject& object = text.object();
  TranslatedText* translated = object.get<TranslatedText>();
  // One component per label is reused, so a new text replaces the old call.
  if (!translated) translated = &object.add<TranslatedText>();
  translated->show(std::move(compose));
}

void sayNumber(engine::Text& text, long long n) {
  say(text, [n](const Strings& strings) { return strings.number(n); });
}

void sayDecimal(engine::Text& text, double n) {
  say(text, [n](const Strings& strings) { return strings.decimal(n, 2); });
}

// Call it after the language is set, since the composing calls read the strings at that moment.
void retranslate(engine::Scene& scene) {
  for (engine::Transform* root : scene.roots()) retranslate(*root);
}

}  // namespace game
