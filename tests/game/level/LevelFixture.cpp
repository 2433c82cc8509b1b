/*
 * Builds a small playable level in code and wires its components by hand, so that level tests need
 * no scene data. The constructor stores the level number, builds the sound manager, player, level
 * and game manager in one scene build, runs a frame and starts play. Tests then set a machine's
 * trip size, place the player on machines and tiles and run fixed-length frames. Letters are
 * indices from zero, and the same index picks a letter's machine, tile count and row of tiles. The
 * raw pointers kept here refer to objects owned by the engine's scene.
 */
#include "tests/game/level/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>

#include "game/LetterKey.h"
#include "game/audio/SoundManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameStrings.h"

namespace test {
namespace {

engine::SceneObject& child(engine::SceneObject& parent, std::string name, bool active = true) {
  engine::SceneObject& object = parent.scene().create(std::move(name), &parent.transform());
  object.setActive(active);
  return object;
}

// The box is raised by half its height so that it stands on the object's origin: a height of 2
// gives a centre at y = 1 and a span from 0 to 2.
engine::BoxCollider& addTrigger(engine::SceneObject& object, engine::Vec3 size) {
  auto& box = object.add<engine::BoxCollider>();
  box.setTrigger(true);
  box.setSize(size);
  box.setCenter({0.0f, size.y / 2, 0.0f});
  return box;
}

}  // namespace

// The stored level and the strings are put in place before any object exists, so components find
// them from their first moment. `prefs` refers into the engine's services, so the engine has to be
// constructed before it.
LevelFixture::LevelFixture(Options options) : prefs(engine.services().get<engine::PreferenceStore>()) {
  prefs.setInt(game::keys::CURRENTLEVEL, options.storedLevel);
  provideGameStrings(engine);
  for (int k = 1; k < kLevels; ++k) arts.push_back(engine::Sprite::create("art " + std::to_string(k), nullptr));
  // The player is built before the game manager, which takes a reference to it.
  engine.scene().build([&] {
    buildSoundManager();
    buildPlayer();
    buildLevel(options.tilesPerLetter);
    buildGameManager();
  });
  // The objects get one frame to start up before play begins.
  run();
  game->TapToStart();
}

void LevelFixture::buildSoundManager() {
  engine::SceneObject& object = engine.scene().create("SoundManager");
  object.add<engine::AudioSource>();
  auto& sounds = object.add<game::SoundManager>();
  loadingSound = &child(object, "LoadDiamondSound").add<engine::AudioSource>();
  loadingSound->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"load diamond", 1.0f});
  loadingSound->loop = true;
  sounds.loadDiamondSound = *loadingSound;
}

void LevelFixture::buildPlayer() {
  engine::SceneObject& body = engine.scene().create("Player");
  // The same spot that standUntilFull sends the player back to after loading.
  body.transform().setPosition(kAway);
  player = &body.add<game::PlayerController>();
  player->Lastlevel = kLevels;
  capsule = &body.add<engine::CapsuleCollider>();
  capsule->setTrigger(true);
  capsule->setCenter({0.0f, 1.0f, 0.0f});
  engine::SceneObject& anchor = child(body, "DiamondParent");
  anchor.transform().setLocalPosition({0.0f, 1.0f, -0.4f});
  player->diamondParent = anchor.transform();
  // Must start hidden: standUntilFull takes its appearance as the sign that the stack is full.
  player->Maxpopup = child(body, "Maxpopup", false);

  engine::SceneObject& complete = engine.scene().create("CompleteColorPopup");
  complete.transform().setLocalScale(engine::Vec3(0.0f));
  player->CompleteColorPopup = complete.transform();
  player->CompleteColorAlphabet = child(complete, "Text").add<engine::Text>();
  engine::SceneObject& current = engine.scene().create("CurrentColorFillPopup");
  current.transform().setLocalScale(engine::Vec3(0.0f));
  player->CurrentColorFillPopup = current.transform();
  player->CurrentColorAlphabet = child(current, "Letter").add<engine::Text>();
  player->CurrentColorFillAmount = child(current, "Fill").add<engine::Image>();
}

// Index i means the same letter in `machines`, MachineList, ColorCount and fillDiamondCounter. For
// {3, 2} there are two machines, the counts are 3 and 2, and both fill counters start at 0.
void LevelFixture::buildLevel(const std::vector<int>& tilesPerLetter) {
  engine::SceneObject& root = engine.scene().create("Level");
  level = &root.add<game::LevelManager>();
  for (int letter = 0; letter < static_cast<int>(tilesPerLetter.size()); ++letter) {
    machines.push_back(&buildMachine(root, letter));
    level->MachineList.emplace_back(*machines.back());
  }
  level->ColorCount = tilesPerLetter;
  level->fillDiamondCounter.assign(tilesPerLetter.size(), 0);
  // By tilePosition's formula tiles lie within these borders up to j = 26 (x = 20) and letter 9 (z
  // = 20); a larger level needs wider ones.
  level->BorderXLeft = -20.0f;
  level->BorderXRight = 20.0f;
  level->BorderZBack = -10.0f;
  level->BorderZForword = 20.0f;
  // Needs `level` to be set already, as does buildDustbin: both store what they build in it.
  buildArt(root, tilesPerLetter);
  buildDustbin(root);
}

// Sets up a machine that is unlocked, idle and empty: the fill is 0 and the lock, loading and
// completion marks are inactive.
game::MachineController& LevelFixture::buildMachine(engine::SceneObject& root, int letter) {
  const std::string key = game::letterKey(letter);
  engine::SceneObject& object = child(root, "Machine " + key);
  object.transform().setPosition(machinePosition(letter));
  auto& machine = object.add<game::MachineController>();
  addTrigger(object, {1.0f, 2.0f, 1.0f});
  machine.MachineAnim = object.add<engine::Animator>();
  machine.AlphabetText = child(object, "Letter").add<engine::Text>();
  machine.PercentageText = child(object, "Percentage").add<engine::Text>();
  machine.FillImage = child(object, "Fill").add<engine::Image>();
  machine.FillImage->setFillAmount(0.0f);
  machine.Lock = child(object, "Lock", false);
  machine.Loading = child(object, "Loading", false);
  machine.CompleteSigh = child(object, "Complete", false);
  engine::SceneObject& pad = child(object, "BottomBase");
  pad.add<engine::Image>();
  child(pad, "Inner").add<engine::Image>();
  machine.BottomBase = pad;
  machine.HintLineImg = child(object, "HintLine");
  // The template adds nothing to the object, so a test's diamonds have a transform and a name to
  // work with but no mesh.
  machine.DiamondPrefab = engine::Template("Diamond " + key, [](engine::SceneObject&) {});
  machine.DiamondAlphabet = key;
  machine.HighLightMetrial = highlight;
  machine.UnHighLightMetrial = plain;
  return machine;
}

// Tiles are grouped by letter and each is named by its letter alone, so tiles of one group share a
// name and are told apart by position.
void LevelFixture::buildArt(engine::SceneObject& root, const std::vector<int>& tilesPerLetter) {
  engine::SceneObject& art = child(root, "Art");
  for (int letter = 0; letter < static_cast<int>(tilesPerLetter.size()); ++letter) {
    engine::SceneObject& group = child(art, "Tiles " + game::letterKey(letter));
    for (int j = 0; j < tilesPerLetter[static_cast<std::size_t>(letter)]; ++j) {
      engine::SceneObject& tile = child(group, game::letterKey(letter));
      tile.transform().setPosition(tilePosition(letter, j));
      tile.add<engine::MeshRenderer>().setMaterial(plain);
      // Tall volumes, so that the capsule's radius alone decides which tiles it reaches.
      addTrigger(tile, {0.2f, 2.0f, 0.2f});
    }
  }
  design = &art.add<game::DesignManager>();
  // Makes one entry per letter but puts no tiles in it. tile() reads these lists, so it can be
  // used only once they have been filled.
  design->colorTile.resize(tilesPerLetter.size());
  level->Shape = *design;
}

void LevelFixture::buildDustbin(engine::SceneObject& root) {
  engine::SceneObject& bin = child(root, "Dustbin");
  bin.transform().setPosition({10.0f, 0.0f, 0.0f});
  addTrigger(bin, {1.0f, 2.0f, 1.0f});
  child(bin, "Marker", false);
  child(bin, "DropPoint").transform().setLocalPosition({0.0f, 1.0f, 0.0f});
  child(bin, "Canvas").transform().setLocalScale(engine::Vec3(0.02f));
  dustbin = &bin.transform();
  level->dustBin = bin.transform();
}

// Comes last in the build, since PlayerC needs the finished player.
void LevelFixture::buildGameManager() {
  engine::SceneObject& object = engine.scene().create("GameManager");
  game = &object.add<game::GameManager>();
  game->PlayerC = *player;
  // Empty stand-ins: the level is built here, but the stored number must name a template.
  for (int n = 0; n < kLevels; ++n) game->LevelList.emplace_back("level stand-in", [](engine::SceneObject&) {});
  game->DimondMoveSpeed = kMoveSpeed;
  game->CURRENTSTACKSIZE = kStackSize;
  game->hintTextView = child(object, "HintText").add<engine::Text>();
  game->hintTextBg = child(object, "HintTextBg");
  game->hintArrow = child(object, "HintArrow", false);
  game->floatingJoystick = child(object, "FloatingJoystick");
  game->ArtImages = child(object, "ArtImages").add<engine::Image>();
  game->ArtImages->setSprite(startArt);
  game->CompletedArtList = arts;
}

// Each frame lasts exactly kFrame, so a test's timing depends on the number of frames and not on
// the machine's speed.
void LevelFixture::run(int frames) {
  for (int i = 0; i < frames; ++i) engine.runFrame(kFrame);
}

// Jumps to the position without crossing what lies between, then runs one frame so that the
// triggers there can respond.
void LevelFixture::standAt(engine::Vec3 position) {
  player->transform().setPosition(position);
  run();
}

// Machines stand 4 apart: letter 0 at x = -4, letter 1 at 0, letter 2 at 4. Their triggers are 1
// wide, which leaves gaps of 3.
engine::Vec3 LevelFixture::machinePosition(int letter) const {
  return {4.0f * static_cast<float>(letter) - 4.0f, 0.0f, -3.0f};
}

// A letter's tiles run along x, 1 apart, and the rows are 2 apart in z. Letter 0, tile 0 is at
// (-6, 0, 2); letter 1, tile 2 is at (-4, 0, 4).
engine::Vec3 LevelFixture::tilePosition(int letter, int j) const {
  return {static_cast<float>(j) - 6.0f, 0.0f, 2.0f + 2.0f * static_cast<float>(letter)};
}

// Neither index is checked, so both must name an existing tile.
engine::SceneObject& LevelFixture::tile(int letter, int j) const {
  return *design->colorTile[static_cast<std::size_t>(letter)].alphabetList[static_cast<std::size_t>(j)];
}

// The two fields are set to the same number because standUntilFull bounds its wait by
// totalDiamondOneTime but compares the load with Counter. Call it before the player stands at the
// machine.
void LevelFixture::setTrip(int letter, int counter) {
  machines[static_cast<std::size_t>(letter)]->Counter = counter;
  machines[static_cast<std::size_t>(letter)]->totalDiamondOneTime = counter;
}

// Waits for the "MAX" popup, but no longer than the limit: a trip of 40 allows kWaitFrames plus 42
// times kFramesPerDiamond, two diamonds' time to spare. A machine that stops early therefore fails
// the comparison instead of hanging the test. That check is an EXPECT, so the player still leaves
// the machine afterwards.
void LevelFixture::standUntilFull(int letter) {
  const game::MachineController& machine = *machines[static_cast<std::size_t>(letter)];
  standAt(machinePosition(letter));
  const int limit = kWaitFrames + (machine.totalDiamondOneTime + 2) * kFramesPerDiamond;
  for (int i = 0; i < limit && !player->Maxpopup->activeSelf(); ++i) run();
  EXPECT_EQ(carried(), machine.Counter);
  standAt(kAway);
}

void LevelFixture::loadTrip(int letter, int counter) {
  setTrip(letter, counter);
  standUntilFull(letter);
}

// Gives each tile one frame, in rising order: from 0 with a count of 2 visits tiles 0 and 1, and a
// count of 0 moves nobody. The player stays on the last tile.
void LevelFixture::walkTiles(int letter, int from, int count) {
  for (int j = from; j < from + count; ++j) standAt(tilePosition(letter, j));
}

bool LevelFixture::triggerEnabled(int letter) const {
  return machines[static_cast<std::size_t>(letter)]->trigger()->enabled();
}

}  // namespace test
