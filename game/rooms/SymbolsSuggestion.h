#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

// Suggests the symbols setting once: on the request card of the first level whose colours look
// alike to a common colour-vision deficiency, while the symbols are off, a button under the card
// switches them on. It shows with the card and leaves with it.
class SymbolsSuggestion : public engine::Component {
 public:
  inline static engine::Ref<SymbolsSuggestion> Inst;  // this suggestion, from its creation on

  // Per level template, as GameManager::LevelList: two of its colours look alike. From the builder.
  std::vector<bool> lookAlike;
  engine::Ref<engine::SceneObject> SuggestButton;  // under the request card; inactive unless suggested

  void onCreate() override { Inst = this; }
  void onFirstFrame() override;
  // The button: symbols on, at once, and the button gone.
  void ShowSymbols();
};

class ScriptBinding;
// What scripts may reach of the suggestion: its button, and what it does.
void bindScript(ScriptBinding& script, const SymbolsSuggestion*);

}  // namespace game
