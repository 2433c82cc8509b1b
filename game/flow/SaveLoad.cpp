#include "game/flow/SaveLoad.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/MachineControllerLetters.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/SaveSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/PreferenceStore.h"

namespace game {
namespace {

// A restored bead is a fresh clone of the machine's bead, larger than one placed during play.
constexpr float kRestoredBeadScale = 600.0f;

// A tile is painted once its box collider is gone: placing a bead removes it for good.
bool painted(const engine::SceneObject& tile) { return tile.get<engine::BoxCollider>() == nullptr; }

GameData::Design designOf(const DesignManager& design, int level) {
  GameData::Design saved{level, {}};
  saved.tileCounts.reserve(design.colorTile.size());
  for (const TotalColor& colour : design.colorTile)
    saved.tileCounts.push_back(static_cast<int>(colour.alphabetList.size()));
  return saved;
}

// Whether every stored colour has a colour of the design and every stored tile a tile of it.
bool fits(const GameData& record, const DesignManager& design) {
  if (record.Colors.size() != design.colorTile.size()) return false;
  for (std::size_t i = 0; i < record.Colors.size(); ++i) {
    const auto tiles = static_cast<int>(design.colorTile[i].alphabetList.size());
    for (const int j : record.Colors[i].PaintedIndex) {
      if (j < 0 || j >= tiles) return false;
    }
  }
  return true;
}

bool finished(const GameData& record, const LevelManager& level) {
  for (std::size_t i = 0; i < record.Colors.size(); ++i) {
    if (i >= level.ColorCount.size() || static_cast<int>(record.Colors[i].PaintedIndex.size()) != level.ColorCount[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

GameData::Design SaveLoad::designOf(const DesignManager& design) const {
  // A custom order keeps the stored level of the campaign it interrupts, so the stored number
  // alone would let the two levels' saves pass for each other.
  const GameManager* manager = GameManager::Inst.get();
  const int level = manager ? manager->PlayedLevel() : preferences(services()).getInt(keys::CURRENTLEVEL);
  return game::designOf(design, level);
}

std::optional<std::string> SaveLoad::whyNotThisLevels(const GameData& record) const {
  const LevelManager* level = _levelManager.get();
  const DesignManager* design = level ? level->Shape.get() : nullptr;
  if (!design) return std::nullopt;  // nothing to paint onto, so nothing is painted
  const GameData::Design here = designOf(*design);
  if (record.savedFor && record.savedFor->level != here.level) {
    return fmt::format("saved for level {}, this is level {}", record.savedFor->level, here.level);
  }
  if (record.savedFor && record.savedFor->tileCounts != here.tileCounts) {
    return fmt::format("saved for another design of level {}", here.level);
  }
  if (!fits(record, *design)) return fmt::format("does not fit the design of level {}", here.level);
  // Completing the last colour wins the level there and then, and a won level is not saved: a
  // finished design is what a run that ended during the win left behind.
  if (finished(record, *level)) return std::string("holds a finished design, which no unfinished level saves");
  return std::nullopt;
}

void SaveLoad::onFirstFrame() {
  _levelManager = LevelManager::Inst.get();
  if (SaveSystem::HasData(services())) LoadData();
}

void SaveLoad::onApplicationPause(bool p) {
  if (!p) return;
  log().info("OnApplicationPause...");
  saveUnfinished();
}

void SaveLoad::onLateFrame() {
  if (scene().reloadRequested()) saveUnfinished();
}

void SaveLoad::saveUnfinished() {
  const PlayerController* player = PlayerController::Inst.get();
  const bool won = player && player->_IsWin;
  // The level in the scene, which a play door has already replaced in the store.
  const GameManager* manager = GameManager::Inst.get();
  const bool tutorial = manager ? manager->PlayedLevel() == kTutorialLevel : inTutorialLevel(services());
  if (!won && !tutorial) SaveData();
}

void SaveLoad::SaveData() {
  _levelManager = LevelManager::Inst.get();
  const DesignManager* design = _levelManager ? _levelManager->Shape.get() : nullptr;
  if (!design) return;

  GameData record;
  record.Colors.reserve(design->colorTile.size());
  record.savedFor = designOf(*design);
  for (const TotalColor& colour : design->colorTile) {
    GameData::Color& stored = record.Colors.emplace_back();
    for (std::size_t j = 0; j < colour.alphabetList.size(); ++j) {
      const engine::SceneObject* tile = colour.alphabetList[j].get();
      if (tile && painted(*tile)) stored.PaintedIndex.push_back(static_cast<int>(j));
    }
  }
  Data = record;
  log().info("saving...  " + record.ToString());
  SaveSystem::SaveData(services(), record);
}

void SaveLoad::LoadData() {
  std::optional<std::vector<GameData>> records = SaveSystem::GetData(services());
  if (!records || records->empty()) {
    log().info("loading...  ");
    return;
  }
  // This level's record; failing that, the first tells why none applies.
  const LevelManager* level = _levelManager.get();
  const DesignManager* design = level ? level->Shape.get() : nullptr;
  const int here = design ? designOf(*design).level : -1;
  const auto mine = std::find_if(records->begin(), records->end(), [here](const GameData& record) {
    return !record.savedFor || record.savedFor->level == here;
  });
  std::optional<GameData> record = std::move(mine == records->end() ? records->front() : *mine);
  if (const std::optional<std::string> foreign = whyNotThisLevels(*record)) {
    log().info(fmt::format("Data.dat: {}; not applied", *foreign));
    return;
  }
  for (std::size_t i = 0; i < record->Colors.size(); ++i) restoreColour(i, record->Colors[i]);
  log().info("loading...  " + record->ToString());
  Data = std::move(*record);
}

void SaveLoad::restoreColour(std::size_t i, const GameData::Color& stored) {
  LevelManager* level = _levelManager.get();
  const DesignManager* design = level ? level->Shape.get() : nullptr;
  const int letter = static_cast<int>(i);
  if (!design || i >= design->colorTile.size() || !knowsLetter(*level, letter)) return;
  MachineController* machine = level->MachineList[i].get();
  if (!machine) return;

  const auto& tiles = design->colorTile[i].alphabetList;
  int restored = 0;
  for (const int j : stored.PaintedIndex) {
    engine::SceneObject* tile = tiles[static_cast<std::size_t>(j)].get();  // within the design: the record fits
    if (!tile) continue;
    ++restored;
    if (painted(*tile)) continue;  // already carries its bead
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
