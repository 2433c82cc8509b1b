/*
 * Carries a level's painted tiles between the scene and the save system. There is no separate
 * painted flag: a tile without its box collider counts as painted, so saving looks for missing
 * colliders and restoring removes them. Saving runs on a pause and loading on the first frame,
 * where the level manager must be fetched before LoadData because restoreColour works through that
 * stored reference.
 */
#include "game/storage/SaveLoad.h"

#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/MachineControllerLetters.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/SaveSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/PreferenceStore.h"

namespace game {
namespace {

// A restored bead is a fresh clone of the machine's bead, larger than one placed during play.
constexpr float kRestoredBeadScale = 600.0f;

// A tile is painted once its box collider is gone: placing a bead removes it for good.
bool painted(const engine::SceneObject& tile) { return tile.get<engine::BoxCollider>() == nullptr; }

}  // namespace

void SaveLoad::onFirstFrame() {
  _levelManager = LevelManager::Inst.get();
  if (SaveSystem::HasData(engine())) LoadData();
}

void SaveLoad::onApplicationPause(bool p) {
  // A call with false is the return from a pause, when there is nothing to save.
  if (!p) return;
  engine().log().info("OnApplicationPause...");
  const PlayerController* player = PlayerController::Inst.get();
  // Without a player the level counts as not won, so the painted tiles are still saved.
  const bool won = player && player->_IsWin;
  if (!won && !inTutorialLevel(engine())) {
    SaveData();
  }
}

void SaveLoad::SaveData() {
  // Fetched again, so that saving does not depend on onFirstFrame having run.
  _levelManager = LevelManager::Inst.get();
  const DesignManager* design = _levelManager ? _levelManager->Shape.get() : nullptr;
  // With no design in the scene nothing is written, and a save already on disk stays as it is.
  if (!design) return;

  GameData record;
  record.Colors.reserve(design->colorTile.size());
  for (const TotalColor& colour : design->colorTile) {
    // A colour with nothing painted still gets its empty entry, since an entry's position is what
    // ties it to its letter.
    GameData::Color& stored = record.Colors.emplace_back();
    for (std::size_t j = 0; j < colour.alphabetList.size(); ++j) {
      const engine::SceneObject* tile = colour.alphabetList[j].get();
      // Going through j upwards keeps the indices ascending. An empty tile slot is left out but
      // still uses up its index.
      if (tile && painted(*tile)) stored.PaintedIndex.push_back(static_cast<int>(j));
    }
  }
  Data = record;
  engine().log().info("saving...  " + record.ToString());
  SaveSystem::SaveData(engine(), record);
}

void SaveLoad::LoadData() {
  std::optional<GameData> record = SaveSystem::GetData(engine());
  if (!record) {
    engine().log().info("loading...  ");
    return;
  }
  for (std::size_t i = 0; i < record->Colors.size(); ++i) restoreColour(i, record->Colors[i]);
  engine().log().info("loading...  " + record->ToString());
  // Moved last, because the loop and the log line above still read the record.
  Data = std::move(*record);
}

void SaveLoad::restoreColour(std::size_t i, const GameData::Color& stored) {
  LevelManager* level = _levelManager.get();
  const DesignManager* design = level ? level->Shape.get() : nullptr;
  const int letter = static_cast<int>(i);
  // The record may list more colours than the current design has, so `i` is checked before it
  // indexes the design or the machines.
  if (!design || i >= design->colorTile.size() || !knowsLetter(*level, letter)) return;
  MachineController* machine = level->MachineList[i].get();
  if (!machine) return;

  const auto& tiles = design->colorTile[i].alphabetList;
  int restored = 0;
  for (const int j : stored.PaintedIndex) {
    const auto index = static_cast<std::size_t>(j);  // a negative index wraps past the end and is skipped too
    engine::SceneObject* tile = index < tiles.size() ? tiles[index].get() : nullptr;
    if (!tile) continue;
    // Counts tiles that were already painted too, so the counter below is set to a total rather
    // than added to. With stored indices 0, 2 and 9 in a colour of 5 tiles, 9 is skipped and the
    // total is 2.
    ++restored;
    if (painted(*tile)) continue;  // already carries its bead
    // Removing the collider is what marks the tile as painted; with the bead alone, the next save
    // would leave the tile out.
    scene().destroy(*tile->get<engine::BoxCollider>());
    engine::Transform& bead = scene().instantiate(machine->DiamondPrefab, &tile->transform()).transform();
    bead.setLocalPosition({0.0f, 0.0f, 0.0f});
    bead.setLocalScale(engine::Vec3(kRestoredBeadScale));
  }
  level->fillDiamondCounter[i] = restored;
  machine->SetPercent(letter);
  if (PlayerController* player = PlayerController::Inst.get()) player->CountAndSetOnMachine(letter);
}

}  // namespace game
