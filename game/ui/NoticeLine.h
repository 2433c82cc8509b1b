#pragma once

#include "game/text/TranslatedText.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/timing/Routine.h"

namespace engine {
class Text;
}

namespace game {

// One short line across the top of the screen telling the player why something they gave the game
// (a dropped picture) was not taken; it shows for kShownSeconds over every screen, then hides. The
// component sits on the line's own canvas; the band that holds the words is its child, inactive
// until shown.
class NoticeLine : public engine::Component {
 public:
  inline static engine::Ref<NoticeLine> Inst;  // this line, set at creation

  static constexpr float kShownSeconds = 4.0f;

  engine::Ref<engine::SceneObject> band;  // what shows and hides, from the scene builder
  engine::Ref<engine::Text> line;         // the words on it

  void onCreate() override { Inst = this; }
  // Shows `words` for kShownSeconds, from now, in place of a line still showing, in each language
  // the player chooses meanwhile.
  void Show(TranslatedText::Compose words);

 private:
  engine::Routine hideLater();
  engine::RoutineHandle hiding_;
};

class ScriptBinding;
// What scripts may reach of the notice line: its text.
void bindScript(ScriptBinding& script, const NoticeLine*);

}  // namespace game
