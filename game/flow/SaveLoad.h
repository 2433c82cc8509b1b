#pragma once

#include <optional>
#include <string>

#include "game/storage/GameData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class DesignManager;
class LevelManager;

// Keeps the painted tiles of an unfinished level across an application pause: saves them when the
// application is paused and puts them back on the first frame of every scene load.
class SaveLoad : public engine::Component {
 public:
  engine::Ref<LevelManager> _levelManager;  // LevelManager::Inst, taken on the first frame and again at each save
  GameData Data;  // the record last saved or loaded, by SaveData and LoadData; nothing reads it

  void onFirstFrame() override;
  void onApplicationPause(bool p) override;
  // A reload asked for in this frame (a play door, a restart) keeps the painted art as a pause does.
  void onLateFrame() override;

  void SaveData();
  void LoadData();
  // Saves the painted art unless the level is won or is the tutorial, as a pause does.
  void saveUnfinished();

 private:
  // The level and design a save made now is for.
  GameData::Design designOf(const DesignManager& design) const;
  // Why `record` was not saved for the level in the scene, or nothing when it was.
  std::optional<std::string> whyNotThisLevels(const GameData& record) const;
  // Paints the stored tiles of colour `i` of a record that fits the design.
  void restoreColour(std::size_t i, const GameData::Color& stored);
};

}  // namespace game
