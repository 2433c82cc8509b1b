/*
 * Takes the save file through its whole life: a pause writes it, the next start reads it, and its
 * tiles are either put back on the design, the machines and the counters or refused with a log
 * line. launch ends the running game and starts another on the same folder, so preferences and
 * save file carry over as they do between two sessions. The tests compare records from two sides,
 * with paintedTiles reading the scene and savedOf reading the file. Index i means the same colour
 * in the record, the design, the machine list and the counters.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/storage/GameData.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/SaveSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "support/OlderSaveFile.h"
#include "support/ScriptSteps.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"
#include "support/WonLevel.h"

namespace {

using game::GameData;
using game::SaveSystem;

// Gives the indices from 0 up to count - 1, so 3 gives 0, 1, 2 and 0 gives an empty list.
std::vector<int> firstTiles(int count) {
  std::vector<int> indices(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) indices[static_cast<std::size_t>(j)] = j;
  return indices;
}

// Stored level 1 is a level of three colours.
class SaveLoadTest : public ::testing::Test {
 protected:
  // Starts the game on the test's data folder, as the application starts again after it was closed.
  void launch(std::optional<int> level = std::nullopt) {
    // The old game is destroyed before the new one is built, so two games never have the folder
    // open at once. References into the old scene are invalid from here on.
    game.reset();
    app::AppOptions options;
    // Without a value the game goes by the level in the stored preferences, as after an ordinary
    // restart.
    options.level = level;
    game.emplace(folder.path(), options);
  }
  void play(const std::string& script) { ASSERT_EQ(game->run(script), 0) << game->errors(); }

  // This and the helpers below need a launched game; before the first launch there is nothing to
  // dereference.
  engine::Engine& engine() { return game->engine(); }
  game::LevelManager& level() { return *game::LevelManager::Inst; }
  game::PlayerController& player() { return *game::PlayerController::Inst; }
  game::MachineController& machine(int i) { return *level().MachineList[static_cast<std::size_t>(i)]; }
  engine::SceneObject& tile(int i, int j) {
    return *level().Shape->colorTile[static_cast<std::size_t>(i)].alphabetList[static_cast<std::size_t>(j)];
  }
  bool logged(const std::string& line) { return engine().log().contains(line); }
  bool saveFileExists() const { return std::filesystem::exists(folder / "Data.dat"); }

  // What the scene shows as painted: the tiles whose box collider is gone.
  GameData paintedTiles() {
    // The result leaves savedFor empty. A record read from the file does name its level, so tests
    // compare only the Colors of the two.
    GameData shown;
    for (const game::TotalColor& colour : level().Shape->colorTile) {
      // An entry is added for every colour, painted or not, so that a colour keeps its index. The
      // reference stays valid because Colors does not grow again until the next round.
      auto& painted = shown.Colors.emplace_back().PaintedIndex;
      for (std::size_t j = 0; j < colour.alphabetList.size(); ++j) {
        if (!colour.alphabetList[j]->get<engine::BoxCollider>()) painted.push_back(static_cast<int>(j));
      }
    }
    return shown;
  }

  int needed(int i) { return level().ColorCount[static_cast<std::size_t>(i)]; }
  // The number of tiles in each colour is what a record carries, beside the level number, to tell
  // one design from another.
  std::vector<int> tileCounts() {
    std::vector<int> counts;
    for (const game::TotalColor& colour : level().Shape->colorTile)
      counts.push_back(static_cast<int>(colour.alphabetList.size()));
    return counts;
  }
  long linesContaining(std::string_view text) {
    const auto& lines = engine().log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const engine::LogLine& line) { return line.text.find(text) != std::string::npos; });
  }

  // Writes the record that `makeRecord` builds, in a game in `levelNumber`, and starts the game
  // again; a record that names no level is written as the older builds' file of one record.
  template <typename MakeRecord>
  void relaunchWithSave(int levelNumber, MakeRecord makeRecord) {
    // This first game stores the level number for the second launch and gives makeRecord a design
    // to measure. That is why the record is built only after its first frame.
    launch(levelNumber);
    play("frames 1\n");
    const GameData record = makeRecord();
    if (record.savedFor) {
      SaveSystem::SaveData(engine().services(), record);
    } else {
      const std::vector<std::byte> bytes = test::olderSaveFile(record);
      // The length is passed along with the pointer, so zero bytes inside the record do not cut it
      // short.
      engine::test::writeText(folder / "Data.dat", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    launch();
    play("frames 1\n");
  }
  // The record of `levelNumber` in the save file.
  std::optional<GameData> savedOf(int levelNumber) {
    // An unreadable file and a file without this level both come back as no value; a test that
    // must tell them apart has to look at the file itself.
    const std::optional<std::vector<GameData>> records = SaveSystem::GetData(engine().services());
    if (!records) return std::nullopt;
    for (const GameData& record : *records) {
      if (record.savedFor && record.savedFor->level == levelNumber) return record;
    }
    return std::nullopt;
  }

  // Declared before the game so that it outlives it: the folder is removed only once the last game
  // is gone.
  engine::test::TemporaryFolder folder;
  std::optional<test::ScriptedGame> game;
};

TEST_F(SaveLoadTest, PausingStoresThePaintedTilesAndARestartPutsThemBack) {
  launch(1);
  // A short stay at a machine loads a few beads; walking over every tile of the letter places them all.
  play(test::kAcceptTask + test::loadAt(0, 1.1f) + test::walkOverTiles(0, 0, needed(0)) + "pause\nframes 1\n");
  // Taken from the scene after the pause, this is what the file is expected to hold.
  const GameData first = paintedTiles();
  ASSERT_FALSE(first.Colors[0].PaintedIndex.empty());
  // The short stay must load fewer beads than the colour needs; a finished colour would show a
  // complete machine instead of the partial fill checked further down.
  ASSERT_LT(static_cast<int>(first.Colors[0].PaintedIndex.size()), needed(0)) << "the colour is to stay unfinished";
  EXPECT_TRUE(logged("OnApplicationPause..."));
  EXPECT_TRUE(logged("saving...  " + first.ToString()));
  const std::optional<GameData> saved = savedOf(1);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Colors, first.Colors);
  EXPECT_EQ(saved->savedFor, (GameData::Design{1, tileCounts()})) << "the file tells which level it is for";

  play(test::loadAt(1, 1.1f) + test::walkOverTiles(1, 0, needed(1)) + "pause\nframes 1\n");
  const GameData later = paintedTiles();
  ASSERT_FALSE(later.Colors[1].PaintedIndex.empty());
  // Colour 0 is still in this record: a pause stores the whole state of the level, not just what
  // was added since the last one.
  EXPECT_EQ(savedOf(1)->Colors, later.Colors) << "the second pause replaces the level's record";
  EXPECT_EQ(SaveSystem::GetData(engine().services())->size(), 1u);

  // No level is given, so the restart has to find level 1 in the preferences, whose object is
  // named "Level 2".
  launch();
  play("frames 1\n");
  EXPECT_EQ(level().object().name(), "Level 2");
  EXPECT_EQ(paintedTiles(), later);
  const std::vector<int>& restored = later.Colors[0].PaintedIndex;
  for (const int j : restored) {
    SCOPED_TRACE(j);
    engine::Transform& placed = tile(0, j).transform();
    // One child exactly: a bead put on the tile twice would show up here.
    ASSERT_EQ(placed.childCount(), 1);
    EXPECT_EQ(placed.child(0)->object().name(), machine(0).DiamondPrefab.name());
    EXPECT_EQ(placed.child(0)->localPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(placed.child(0)->localScale(), engine::Vec3(600.0f));
    EXPECT_TRUE(tile(0, j).get<engine::MeshRenderer>()->enabled()) << "a restored tile keeps its own look";
  }
  // The opposite check: a tile that still has its collider must not have received a bead.
  for (int j = 0; j < needed(0); ++j) {
    if (tile(0, j).get<engine::BoxCollider>()) {
      EXPECT_EQ(tile(0, j).transform().childCount(), 0) << "unpainted tile " << j;
    }
  }
  const int count = static_cast<int>(restored.size());
  EXPECT_EQ(level().fillDiamondCounter[0], count);
  // The bar is the painted share of the colour, and the label cuts its percentage down to a whole
  // number: 7 of 40 tiles would fill 0.175 and read 17%.
  EXPECT_FLOAT_EQ(machine(0).FillImage->fillAmount(), static_cast<float>(count) / static_cast<float>(needed(0)));
  EXPECT_EQ(machine(0).PercentageText->text(),
            fmt::format("{}%", static_cast<int>(machine(0).FillImage->fillAmount() * 100.0f)));
  EXPECT_FALSE(machine(0).Isfull);
  EXPECT_TRUE(logged(fmt::format("loading...  {}  {}", count, later.Colors[1].PaintedIndex.size())));
}

TEST_F(SaveLoadTest, TilesAreStoredAscendingWithUnpaintedColoursKeepingTheirPlace) {
  launch(1);
  play("frames 1\n");
  // Removing the box colliders makes tiles count as painted without walking over them. Colour 2 is
  // painted in the order 5, 2, 9 to show that the file sorts it, and colour 1 is left out to show
  // that its empty list still holds its place.
  for (const auto& [letter, j] : {std::pair{2, 5}, {2, 2}, {2, 9}, {0, 3}}) {
    engine().scene().destroy(*tile(letter, j).get<engine::BoxCollider>());
  }
  // The frame before the pause lets the removals take effect before the tiles are read.
  play("frames 1\npause\nframes 1\n");
  EXPECT_EQ(savedOf(1)->Colors, (GameData{{{{3}}, {{}}, {{2, 5, 9}}}}.Colors));
  EXPECT_TRUE(logged("saving...  1  0"));
}

TEST_F(SaveLoadTest, AWholeColourIsRestoredCompleteOnItsMachineWithoutAnnouncement) {
  // Colour 0 is whole, colour 1 has two tiles and colour 2 none. The record names no level, so it
  // also goes through the older file format.
  relaunchWithSave(1, [this] { return GameData{{{firstTiles(needed(0))}, {{0, 1}}, {{}}}}; });
  // Several frames give a popup or a win time to start, if restoring a whole colour were to set
  // one off.
  play("frames 5\n");
  game::MachineController& whole = machine(0);
  EXPECT_TRUE(whole.Isfull);
  EXPECT_TRUE(whole.CompleteSigh->activeSelf());
  EXPECT_FALSE(whole.PercentageText->object().activeSelf());
  EXPECT_FALSE(whole.Lock->activeSelf());
  EXPECT_FALSE(whole.trigger()->enabled());
  EXPECT_FALSE(machine(1).Isfull);
  EXPECT_EQ(level().fillDiamondCounter[1], 2);
  EXPECT_TRUE(logged(fmt::format("loading...  {}  2", needed(0))));

  EXPECT_EQ(player().CompleteColorPopup->localScale(), engine::Vec3(0.0f)) << "no colour-complete popup";
  EXPECT_FALSE(player()._IsWin);
  EXPECT_EQ(engine().services().get<engine::PreferenceStore>().getInt(game::keys::CURRENTLEVEL), 1);
}

TEST_F(SaveLoadTest, ASaveNotWrittenForThisLevelIsLeftUnappliedWithOneLine) {
  // The record is a function because it depends on the design's tile counts, which can be read
  // only once relaunchWithSave has a game running.
  struct Case {
    const char* name;
    std::function<GameData()> record;
    std::string line;
  };
  const auto everyTile = [this] {
    return std::vector<GameData::Color>{{firstTiles(needed(0))}, {firstTiles(needed(1))}, {firstTiles(needed(2))}};
  };
  const Case cases[] = {
      {"saved for another level",
       [this] {
         // These tiles would fit the design, and the counts are right; the level number alone
         // makes the record foreign.
         return GameData{{{{0, 1}}, {{}}, {{}}}, GameData::Design{2, tileCounts()}};
       },
       "Data.dat: saved for level 2, this is level 1; not applied"},
      {"saved for another design of this level",
       [this] {
         std::vector<int> counts = tileCounts();
         // One tile more in a single colour is enough to make it another design.
         ++counts[1];
         return GameData{{{{0, 1}}, {{}}, {{}}}, GameData::Design{1, counts}};
       },
       "Data.dat: saved for another design of level 1; not applied"},
      // An older file tells no level: one that does not fit the design is another level's.
      {"an older file with tiles and colours the design lacks",
       [] {
         // Two things do not fit: tile 100000 in the first colour, and five colours where the
         // level has three.
         return GameData{{{{0, 1, 100000}}, {{}}, {{}}, {{0}}, {{0, 1}}}};
       },
       "Data.dat: does not fit the design of level 1; not applied"},
      // A finished design is won at once and never saved, so such a file is a won level's leftover.
      {"a finished design",
       [&] {
         // Level and counts both match here, so only the completeness of the design can be the
         // reason for refusing it.
         return GameData{everyTile(), GameData::Design{1, tileCounts()}};
       },
       "Data.dat: holds a finished design, which no unfinished level saves; not applied"},
      {"a finished design in an older file", [&] { return GameData{everyTile()}; },
       "Data.dat: holds a finished design, which no unfinished level saves; not applied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    relaunchWithSave(1, c.record);
    EXPECT_EQ(paintedTiles(), (GameData{{{{}}, {{}}, {{}}}}));
    EXPECT_EQ(level().fillDiamondCounter, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(machine(0).Isfull);
    // All the refusals begin with this prefix, and every relaunch has a new log, so exactly one
    // reason may be given for each case.
    EXPECT_EQ(linesContaining("Data.dat: "), 1);
    EXPECT_TRUE(logged(c.line));
    EXPECT_TRUE(saveFileExists()) << "the file is left as it was";
  }
}

TEST_F(SaveLoadTest, ClosedBetweenTheWinAndTheWideningTheNextLevelStartsEmpty) {
  launch(1);
  // The pause writes a record of level 1 before the win, and the resume lets play go on from
  // there.
  play(test::kAcceptTask + test::loadAt(0, 1.1f) + test::walkOverTiles(0, 0, needed(0)) +
       "pause\nframes 1\nresume\nframes 1\n");
  ASSERT_FALSE(paintedTiles().Colors[0].PaintedIndex.empty());
  test::winLevel(*game);
  // Half a second, while the widening that ends in deleting the file begins only 1 s after the
  // win.
  play("frames 30\n");
  ASSERT_TRUE(saveFileExists()) << "the widening has not ended yet";

  launch();
  play("frames 1\n");
  // The win has already moved the stored level on to 2, although the file of level 1 is still
  // there. Its level number is what keeps the old tiles out of the new design.
  EXPECT_EQ(level().object().name(), "Level 3");
  for (const auto& colour : paintedTiles().Colors) EXPECT_TRUE(colour.PaintedIndex.empty());
  EXPECT_TRUE(logged("Data.dat: saved for level 1, this is level 2; not applied"));
}

TEST_F(SaveLoadTest, ADamagedFileLeavesTheDesignEmpty) {
  launch(1);
  // The first launch has stored level 1, so the next one opens that level and meets the damaged
  // file on its way.
  engine::test::writeText(folder / "Data.dat", "GameData and then nothing that makes sense");
  launch();
  play("frames 1\n");
  EXPECT_EQ(paintedTiles(), (GameData{{{{}}, {{}}, {{}}}}));
  EXPECT_EQ(level().fillDiamondCounter, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(logged("loading...  "));
}

TEST_F(SaveLoadTest, PausingInTheTutorialWritesNothing) {
  // A fresh folder and no level given means stored level 0, the tutorial.
  launch();
  play(test::kAcceptTask + "pause\nframes 1\n");
  // Shows that the pause did reach the game, so the absent file is a decision and not a pause that
  // never came.
  EXPECT_TRUE(logged("OnApplicationPause..."));
  EXPECT_FALSE(saveFileExists());
}

TEST_F(SaveLoadTest, PausingAfterTheWinWritesNothing) {
  // Everything is painted but the last tile of "C"; placing it wins the level.
  relaunchWithSave(1, [this] {
    // One tile short of finished: a complete design would be refused on loading and could not be
    // won by a single bead.
    return GameData{{{firstTiles(needed(0))}, {firstTiles(needed(1))}, {firstTiles(needed(2) - 1)}}};
  });
  const int lastC = needed(2) - 1;
  // The record has already been applied to the scene. With its file removed, a file found at the
  // end could come only from the pause after the win.
  std::filesystem::remove(folder / "Data.dat");

  play(test::kAcceptTask + test::loadAt(2, 1.5f));
  // Calls run directly and leaves its result unchecked, because a walk cut off by the win need not
  // report success; play would count that as a failure. The win itself is asserted below.
  game->run(fmt::format("walkto DesignManager.colorTile[2].alphabetList[{}]\n", lastC));  // the win ends the walk
  play("frames 20\n");
  ASSERT_TRUE(player()._IsWin);
  play("pause\nframes 1\n");
  EXPECT_TRUE(logged("OnApplicationPause..."));
  EXPECT_FALSE(saveFileExists());
}

}  // namespace
