#pragma once

#include <string>

#include "game/levelfiles/LevelDefinition.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/timing/Routine.h"

namespace engine {
class Text;
}

namespace game {

// The pad before the frame of the player's own won picture: stepping on it hands the player a
// printable bead pattern of the design through the host (the desktop keeps it in the data folder,
// the page downloads it), and its label says where it went.
class PatternPad : public engine::Component {
 public:
  // The sign's text keys: until the pattern is handed over, and after.
  static constexpr const char* kLabel = "pattern_pad";
  static constexpr const char* kSavedLabel = "pattern_saved";
  static constexpr float kNoticeFontSize = 34.0f;  // canvas units
  static constexpr float kNoticeSeconds = 5.0f;

  LevelDefinition design;           // the won design, from the gallery builder
  engine::Ref<engine::Text> label;  // the pad's sign; rewritten once the pattern is handed over

  void onContactBegin(engine::Collider& other) override;

  // Draws the pattern and hands it over, saying where it went; true when the host took it.
  bool offerPattern();

 private:
  void tellWhere(const char* key, const std::string& where);
  engine::Routine hideNotice();
};

// "Your picture" becomes "Your picture pattern.png"; a title that is no plain file name gives
// "pattern.png".
std::string patternFileName(const std::string& title);

}  // namespace game
