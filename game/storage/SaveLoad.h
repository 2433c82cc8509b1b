#pragma once

#include "game/storage/GameData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class LevelManager;

// Keeps the painted tiles of an unfinished level across an application pause: saves them when the
// application is paused and puts them back on the first frame of every scene load.
class SaveLoad : public engine::Component {
 public:
  engine::Ref<LevelManager> _levelManager;
  GameData Data;  // the record last saved or loaded

  void onFirstFrame() override;
  void onApplicationPause(bool p) override;

  void SaveData();
  void LoadData();

 private:
  // Paints the stored tiles of colour `i`; entries outside the design are skipped.
  void restoreColour(std::size_t i, const GameData::Color& stored);
};

}  // namespace game
