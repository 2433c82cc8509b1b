// The game is killed with SIGKILL at random moments while it collects coins, buys upgrades and
// saves on pause; after every kill the stored preferences and the save file must hold exactly what
// the run had finished, give or take the one operation in flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/storage/GameDataFormat.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/backends/sqlite/SqlitePreferenceStore.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/AtomicFile.h"
#include "support/ChildProcess.h"
#include "support/DumpReading.h"
#include "support/TemporaryFolder.h"

namespace {

namespace keys = game::keys;
using test::between;
using test::dumpedPrefs;
using test::Prefs;

constexpr int kKills = 200;
constexpr int kStepsPerRun = 24;
constexpr int kTilesOfFirstColour = 9;  // level 1

// One script step, ended by a dump, so the dumps printed tell which step was in flight at the kill.
struct Step {
  enum Kind { Start, Money, StackUpgrade, SpeedUpgrade, Walk, Pause, Resume } kind;
  int amount = 0;  // coins of a Money step, tile of a Walk step
};

std::string commandsOf(const Step& step) {
  switch (step.kind) {
    case Step::Start:
      // Take the request and fill the stack, so that walks paint tiles and each save differs.
      return "wait 1\nclick StartingRoomManager.OkButtonAssignTask\nwait 1\nwalkto LevelManager.MachineList[0]\n"
             "wait 1.5\n";
    case Step::Money:
      return "call GameManager.updateMoney " + std::to_string(step.amount) + "\n";
    case Step::StackUpgrade:
      return "call GameManager.StackUpgradeButtonClick\n";
    case Step::SpeedUpgrade:
      return "call GameManager.SpeedUpgradeButtonClick\n";
    case Step::Walk:
      return "walkto DesignManager.colorTile[0].alphabetList[" + std::to_string(step.amount) + "]\nframes 1\n";
    case Step::Pause:
      return "pause\nframes 1\n";
    case Step::Resume:
      return "resume\nframes 1\n";
  }
  return {};
}

std::vector<Step> randomSteps(engine::Random& random) {
  std::vector<Step> steps{{Step::Start}};
  while (steps.size() < kStepsPerRun) {
    const int roll = random.below(10);
    if (roll < 6) {
      steps.push_back({Step::Money, random.range(1, 200)});
    } else if (roll < 7) {
      steps.push_back({Step::StackUpgrade});
    } else if (roll < 8) {
      steps.push_back({Step::SpeedUpgrade});
    } else {
      steps.push_back({Step::Walk, random.below(kTilesOfFirstColour)});
      steps.push_back({Step::Pause});
      steps.push_back({Step::Resume});
    }
  }
  return steps;
}

// --- Reading the dump lines --------------------------------------------------------------------

// The save file's summary (the painted counts of the first two colours) the dumped state would save.
std::string dumpedPlacedSummary(std::string_view dump) {
  std::string placed(between(dump, "\"placed\": [", "]"));
  const std::size_t first = placed.find(", ");
  const std::size_t second = placed.find(", ", first + 2);
  return placed.substr(0, first) + "  " + placed.substr(first + 2, second - first - 2);
}

// The summary in the last "saving..." log line of `dump`, or nothing.
std::optional<std::string> savedSummary(std::string_view dump) {
  constexpr std::string_view kSaving = "\"saving...  ";
  const std::size_t at = dump.rfind(kSaving);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t from = at + kSaving.size();
  return std::string(dump.substr(from, dump.find('"', from) - from));
}

// --- What a step may have left stored when it was cut short --------------------------------------

int intOf(const Prefs& prefs, std::string_view key) {
  const auto found = prefs.find(key);
  return found != prefs.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
}

float floatOf(const Prefs& prefs, std::string_view key) {
  const auto found = prefs.find(key);
  return found != prefs.end() && std::holds_alternative<float>(found->second) ? std::get<float>(found->second) : 0.0f;
}

// `before`, then the state after each set the step makes, in the order the game makes them; the
// sets commit one by one, so a kill leaves one of these.
std::vector<Prefs> statesThrough(const Prefs& before, const Step* inFlight) {
  std::vector<Prefs> states{before};
  const auto then = [&states](std::string_view key, engine::PreferenceValue value) {
    Prefs next = states.back();
    next[std::string(key)] = value;
    states.push_back(std::move(next));
  };
  if (!inFlight) return states;
  const int money = intOf(before, keys::TOTALMONEY);
  const auto upgrade = [&](std::string_view priceKey, const std::function<void()>& grow) {
    const int price = intOf(before, priceKey);
    if (money < price) return;
    grow();
    then(keys::TOTALMONEY, money - price);
    then(priceKey, price * 2);
  };
  switch (inFlight->kind) {
    case Step::Money:
      then(keys::TOTALMONEY, money + inFlight->amount);
      break;
    case Step::StackUpgrade:
      upgrade(keys::CURRENTSTACKPRIIZE,
              [&] { then(keys::CURRENTSTACKSIZE, intOf(before, keys::CURRENTSTACKSIZE) + 10); });
      break;
    case Step::SpeedUpgrade:
      upgrade(keys::CURRENTSPEEDPRIIZE, [&] { then(keys::CURRENTSPEED, floatOf(before, keys::CURRENTSPEED) + 0.5f); });
      break;
    default:
      break;
  }
  return states;
}

std::string describe(const Prefs& prefs) {
  std::string text;
  for (const auto& [key, value] : prefs) {
    text += key + "=" +
            (std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                : std::to_string(std::get<float>(value))) +
            " ";
  }
  return text;
}

Prefs storedPrefs(const std::filesystem::path& database) {
  engine::Log log;
  const auto store = engine::SqlitePreferenceStore::open(database, log);
  for (const engine::LogLine& line : log.lines()) ADD_FAILURE() << "opening the killed game's database: " << line.text;
  Prefs prefs;
  for (engine::PreferenceEntry& entry : store->entries()) prefs[entry.key] = entry.value;
  return prefs;
}

// The summary of the record in the save file; nothing when there is no file. A file that is not one
// whole record of one level fails the test.
std::optional<std::string> storedSaveSummary(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  engine::Log log;
  const auto bytes = engine::readWholeFile(file, 1 << 20, log);
  if (!bytes) {
    ADD_FAILURE() << "the save file cannot be read";
    return std::nullopt;
  }
  const auto decoded = game::game_data_format::decode(*bytes);
  if (!decoded.records) {
    ADD_FAILURE() << "torn save file: " << decoded.fault;
    return "torn";
  }
  // Every run plays level 1, so the file holds level 1's record at most.
  if (decoded.records->size() != 1) {
    ADD_FAILURE() << decoded.records->size() << " records in the save file";
    return "records";
  }
  return decoded.records->front().ToString();
}

std::string scriptText(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) text += commandsOf(step) + "dump\n";
  return text;
}

TEST(KillSoak, KilledGameKeepsEveryCoinAndUpgradeItFinishedAndAWholeSaveFile) {
  engine::test::TemporaryFolder folder;
  const std::filesystem::path database = folder / "prefs.sqlite3";
  const std::filesystem::path saveFile = folder / "Data.dat";
  const std::filesystem::path script = folder / "run.script";
  engine::Random random(20240611);

  Prefs verified;                           // what the last check found stored
  std::optional<std::string> verifiedSave;  // the summary of the save file then
  int kills = 0;
  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    const std::vector<Step> steps = randomSteps(random);
    engine::test::writeText(script, scriptText(steps));
    // The first run gets past its start, so that the defaults the game stores on a fresh folder are in.
    const auto killAfter = static_cast<std::size_t>(run == 0 ? 1 : random.range(0, kStepsPerRun + 1));

    test::ChildProcess game({BEADSHOP_APP, "--headless", "--data-dir", folder.path().string(), "--level", "1",
                             "--script", script.string()});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.readLines(killAfter, std::chrono::steady_clock::now() + std::chrono::seconds(60)));
    const int status = game.killAndWait();
    const std::vector<std::string> dumps = game.wholeLines();
    if (test::killedBySigkill(status)) {
      ++kills;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed on its own";
      ASSERT_EQ(dumps.size(), steps.size()) << "the script ended early";
    }

    const Prefs before = dumps.empty() ? verified : dumpedPrefs(dumps.back());
    const Step* inFlight = dumps.size() < steps.size() ? &steps[dumps.size()] : nullptr;
    const std::vector<Prefs> allowed = statesThrough(before, inFlight);
    const Prefs stored = storedPrefs(database);
    const bool matches = std::find(allowed.begin(), allowed.end(), stored) != allowed.end();
    ASSERT_TRUE(matches) << dumps.size() << " dumps; stored " << describe(stored) << "\nlast dumped "
                         << describe(before) << "\nin flight: step kind "
                         << (inFlight ? static_cast<int>(inFlight->kind) : -1);

    // The save file holds the last record saved, or the one the step in flight was saving.
    std::vector<std::optional<std::string>> allowedSaves{verifiedSave};
    for (const std::string& dump : dumps) {
      if (std::optional<std::string> saved = savedSummary(dump)) allowedSaves = {saved};
    }
    if (inFlight && inFlight->kind == Step::Pause) allowedSaves.push_back(dumpedPlacedSummary(dumps.back()));
    const std::optional<std::string> save = storedSaveSummary(saveFile);
    EXPECT_NE(std::find(allowedSaves.begin(), allowedSaves.end(), save), allowedSaves.end())
        << "save file holds " << save.value_or("nothing");

    verified = stored;
    verifiedSave = save;
  }
  EXPECT_GT(kills, kKills / 2) << "most runs are cut short";
  EXPECT_GT(intOf(verified, keys::TOTALMONEY), 0);
  EXPECT_GT(intOf(verified, keys::CURRENTSTACKSIZE), 20) << "some stack upgrade was bought";
}

}  // namespace
