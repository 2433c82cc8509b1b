// The game starts on a data folder whose files were damaged, emptied or made unreadable: it says
// so in one line naming the file, and the customer's request still comes and the level plays.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/scenario/Autoplay.h"
#include "game/levelfiles/LevelFile.h"
#include "game/levelfiles/LevelLibrary.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"
#include "support/Unprivileged.h"

namespace {

namespace keys = game::keys;
using engine::test::TemporaryFolder;
using engine::test::writeText;

constexpr std::string_view kPreferences = "prefs.sqlite3";
constexpr std::string_view kSave = "Data.dat";
constexpr std::string_view kPhoto = "_880x1000_TempPhoto.png";
using namespace std::string_view_literals;
constexpr std::string_view kGarbage =
    "\x89PNG\r\n\x1a\nGameData\x01SQLite format 3\0\xff\xfe not what it claims to be"sv;

enum class Damage { Garbage, Empty, Directory, NoReadPermission };

void damage(const std::filesystem::path& file, Damage how) {
  switch (how) {
    case Damage::Garbage:
      writeText(file, kGarbage);
      break;
    case Damage::Empty:
      writeText(file, "");
      break;
    case Damage::Directory:
      std::filesystem::create_directories(file / "inside");
      break;
    case Damage::NoReadPermission:
      writeText(file, kGarbage);
      chmod(file.c_str(), 0);
      break;
  }
}

struct CorruptStart {
  std::string_view file;
  Damage damage;
  std::size_t faultLinesAtStart;     // lines naming the file once the first frames ran
  std::size_t faultLinesAfterLevel;  // in all, once the level was won and the pose photo taken
};

// The fault lines; "Took screenshot to: FILE" is not one.
std::vector<std::string> faultLinesNaming(engine::Engine& engine, std::string_view name) {
  std::vector<std::string> lines;
  for (const engine::LogLine& line : engine.log().lines()) {
    if (line.text.find(name) != std::string::npos && !line.text.starts_with("Took screenshot to: ")) {
      lines.push_back(line.text);
    }
  }
  return lines;
}

TEST(CorruptStart, TheGameStartsAndPlaysALevelOnADamagedDataFile) {
  const CorruptStart cases[] = {
      {kPreferences, Damage::Garbage, 1, 1},
      {kPreferences, Damage::Empty, 1, 1},
      {kPreferences, Damage::Directory, 1, 1},
      {kPreferences, Damage::NoReadPermission, 1, 1},
      {kSave, Damage::Garbage, 1, 1},
      {kSave, Damage::Empty, 1, 1},
      // Deleting it once the level is won fails too, in a line of its own.
      {kSave, Damage::Directory, 1, 2},
      {kSave, Damage::NoReadPermission, 1, 1},
      // The photo is only read after the game wrote it: a bad one is replaced, and one that cannot
      // be replaced costs one line when the pose photo is taken.
      {kPhoto, Damage::Garbage, 0, 0},
      {kPhoto, Damage::Empty, 0, 0},
      {kPhoto, Damage::Directory, 0, 1},
      {kPhoto, Damage::NoReadPermission, 0, 0},
  };
  const auto coinsInLevel0 = static_cast<int>(game::loadBuiltInLevels().levels.at(0).coins.size());
  for (const CorruptStart& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " damage " << static_cast<int>(c.damage));
    TemporaryFolder folder;
    damage(folder / c.file, c.damage);
    const auto play = [&] {
      test::ScriptedGame game(folder.path());
      ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
      EXPECT_EQ(faultLinesNaming(game.engine(), c.file).size(), c.faultLinesAtStart)
          << testing::PrintToString(faultLinesNaming(game.engine(), c.file));

      std::ostringstream out;
      std::ostringstream err;
      ASSERT_EQ(app::runAutoplay(game.app(), 1, out, err), 0) << err.str();
      EXPECT_EQ(faultLinesNaming(game.engine(), c.file).size(), c.faultLinesAfterLevel)
          << testing::PrintToString(faultLinesNaming(game.engine(), c.file));
      EXPECT_EQ(game.engine().services().get<engine::PreferenceStore>().getInt(keys::TOTALMONEY), 100 + coinsInLevel0)
          << "the photo's 100 and the picked coins are kept";
      if (c.file == kPhoto && c.damage != Damage::Directory) {
        engine::Log log;
        const auto photo = engine::readWholeFile(folder / kPhoto, 16 << 20, log);
        ASSERT_TRUE(photo);
        EXPECT_TRUE(engine::decodePng(*photo, "photo", log)) << "the bad photo was replaced by the new one";
      }
    };
    if (c.damage == Damage::NoReadPermission) {
      // Root reads a file without read permission all the same.
      test::runUnprivileged({folder.path()}, play);
    } else {
      play();
    }
  }
}

TEST(CorruptStart, ALevelFileOfGarbageOrNothingIsRefusedInOneLineNamingIt) {
  // The bracket runs once made the TOML reader assert in builds with assertions on.
  const std::string_view texts[] = {"",        "  \n# nothing\n",        kGarbage, "[[[[ = = =\n\n\x01\x02",
                                    "[ = 1\n", "grid = \"unterminated\n"};
  for (const std::string_view text : texts) {
    SCOPED_TRACE(testing::Message() << "text of " << text.size() << " bytes");
    const game::LevelFileResult result = game::parseLevelFile(text, "level_07.toml");
    EXPECT_FALSE(result.level);
    ASSERT_EQ(result.faults.size(), 1u) << testing::PrintToString(result.faults);
    EXPECT_TRUE(result.faults[0].starts_with("level_07.toml:")) << result.faults[0];
  }

  TemporaryFolder folder;
  std::filesystem::create_directories(folder / "level_08.toml");
  const game::LevelFileResult unreadable = game::loadLevelFile(folder / "level_08.toml");
  EXPECT_FALSE(unreadable.level);
  ASSERT_EQ(unreadable.faults.size(), 1u);
  EXPECT_NE(unreadable.faults[0].find("level_08.toml"), std::string::npos) << unreadable.faults[0];
}

}  // namespace
