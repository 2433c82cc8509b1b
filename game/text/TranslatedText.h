#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

class Strings;

// Sits on a label's object and writes its text from the strings, once when set and again whenever
// the language changes, so a switch rewrites every label in place. The text is composed by a call,
// which may fill in numbers, colours and other keys.
class TranslatedText : public engine::Component {
 public:
  using Compose = std::function<std::string(const Strings&)>;

  void show(Compose compose);
  // Writes the text again in the language now chosen.
  void refresh();

 private:
  Compose compose_;
};

// Shows the key's text on `text`, in each language the player chooses; an empty key clears it.
void say(engine::Text& text, std::string_view key);
void say(engine::Text& text, TranslatedText::Compose compose);
// `n` as the language writes it ("1,234", "1.234").
void sayNumber(engine::Text& text, long long n);
// `n` with at most two decimals, as the language writes it ("1.5", "1,5").
void sayDecimal(engine::Text& text, double n);
// Every translated label of the scene, shown or not, written again in the language now chosen.
void retranslate(engine::Scene& scene);

}  // namespace game
