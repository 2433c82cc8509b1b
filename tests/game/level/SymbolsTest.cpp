/*
 * Checks the setting that shows each colour's letter: on the tiles, in the hint, and as a
 * suggestion on the request card. Games are run from scripts and the results read through the
 * singletons of the running game, so helpers such as tileFaces need a game that has already built
 * its level. Settings are read and written straight in the preference store, which is also what
 * one launch hands on to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/ColourVision.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/levelfiles/LevelLibrary.h"
#include "game/rooms/SymbolsSuggestion.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"

namespace {

void play(test::ScriptedGame& game, const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
engine::PreferenceStore& prefs(test::ScriptedGame& game) {
  return game.engine().services().get<engine::PreferenceStore>();
}

// The material every tile of letter `index` wears.
std::vector<engine::MaterialHandle> tileFaces(int index) {
  std::vector<engine::MaterialHandle> faces;
  for (const auto& tile : game::DesignManager::Inst->colorTile[static_cast<std::size_t>(index)].alphabetList) {
    faces.push_back(tile->get<engine::MeshRenderer>()->materials.at(0));
  }
  return faces;
}

// Compares handles, so each tile must share the very material the machine holds, not an equal
// copy.
void expectFaces(int index, const engine::MaterialHandle& face) {
  for (const auto& worn : tileFaces(index)) EXPECT_EQ(worn, face) << "letter " << index;
}

TEST(Symbols, TheLetterShowsOnEveryTileStillToFillWhileTheSettingIsOnHighlightedOrNot) {
  test::ScriptedGame game;
  play(game,
       "wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\ncall SettingsCard.ToggleSymbols\nframes 1\n");
  const auto& machines = game::LevelManager::Inst->MachineList;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const game::MachineController& machine = *machines[static_cast<std::size_t>(i)];
    expectFaces(i, machine.SymbolUnHighLightMetrial);
    ASSERT_TRUE(machine.SymbolUnHighLightMetrial->mainTexture) << "the face with the letter is drawn";
    EXPECT_NE(machine.SymbolUnHighLightMetrial->mainTexture, machine.SymbolHighLightMetrial->mainTexture);
  }
  // 1.5 s outlasts the machine's second of waiting, so B has taken the colour and its tiles are
  // highlighted.
  play(game, "walkto LevelManager.MachineList[1]\nwait 1.5\n");
  expectFaces(1, machines[1]->SymbolHighLightMetrial);

  play(game, "call SettingsCard.ToggleSymbols\nframes 1\n");
  expectFaces(0, machines[0]->UnHighLightMetrial);
  // Still loading, now without the letter.
  expectFaces(1, machines[1]->HighLightMetrial);
}

TEST(Symbols, TheHintNamesTheLetterBesideTheColourOnlyWhileTheSymbolsShow) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    test::ScriptedGame game;
    // Written before the first script, so play starts with the setting in place.
    prefs(game).setInt(game::keys::SYMBOLS, shown ? 1 : 0);
    play(game, "wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n");
    EXPECT_EQ(game::GameManager::Inst->hintTextView->text(),
              shown ? "Get Black (B) color bead" : "Get Black color bead");
  }
}

TEST(Symbols, TheRequestCardOfALevelWithColoursAlikeSuggestsThemOnce) {
  // The first built-in level with two colours alike.
  const auto levels = game::loadBuiltInLevels().levels;
  // The index of the first match becomes the level to start; the test needs the built-in levels to
  // hold such a pair.
  const auto alike = std::find_if(levels.begin(), levels.end(), [](const game::LevelDefinition& level) {
    std::vector<engine::Vec3> colours;
    for (const auto& colour : level.colours) colours.push_back(colour.rgb);
    return game::anyLookAlike(colours);
  });
  ASSERT_NE(alike, levels.end());
  engine::test::TemporaryFolder folder;
  app::AppOptions coloursAlike;
  coloursAlike.level = static_cast<int>(alike - levels.begin());
  {
    test::ScriptedGame game(folder.path(), coloursAlike);
    play(game, "frames 2\n");
    EXPECT_TRUE(game::SymbolsSuggestion::Inst->SuggestButton->activeSelf());
    // Stored as soon as the button shows, before the click, so a player who ignores it is not
    // asked again.
    EXPECT_EQ(prefs(game).getInt(game::keys::SYMBOLSSUGGESTED), 1);
    play(game, "wait 5\nclick SymbolsSuggestion.SuggestButton\nframes 1\n");
    EXPECT_EQ(prefs(game).getInt(game::keys::SYMBOLS), 1);
    EXPECT_FALSE(game::SymbolsSuggestion::Inst->SuggestButton->activeSelf());
    expectFaces(0, game::LevelManager::Inst->MachineList[0]->SymbolUnHighLightMetrial);
    // With the setting off again, the second launch keeps quiet because of SYMBOLSSUGGESTED, not
    // because the letters already show. The block then ends the first game before another opens
    // the same folder.
    prefs(game).setInt(game::keys::SYMBOLS, 0);
  }
  test::ScriptedGame again(folder.path(), coloursAlike);
  play(again, "frames 2\n");
  EXPECT_FALSE(game::SymbolsSuggestion::Inst->SuggestButton->activeSelf()) << "once only";

  app::AppOptions tutorial;
  tutorial.level = 0;
  // Started without the shared folder, so the missing key is this game's own: a level whose
  // colours stay apart does not use up the suggestion.
  test::ScriptedGame fresh(tutorial);
  play(fresh, "frames 2\n");
  EXPECT_FALSE(game::SymbolsSuggestion::Inst->SuggestButton->activeSelf()) << "red, black and white stay apart";
  EXPECT_FALSE(prefs(fresh).hasKey(game::keys::SYMBOLSSUGGESTED));
}

}  // namespace
