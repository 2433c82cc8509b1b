#include "app/scenario/Autoplay.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "app/session/GameSession.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/storage/PreferenceStore.h"

namespace app {
namespace {

// Generous bounds, so that a stuck level ends the run instead of spinning.
constexpr double kLevelTimeLimit = 900.0;
constexpr double kWaitLimit = 60.0;

class Bot {
 public:
  Bot(engine::Engine& engine, float frameTime, std::ostream& err, const ScenarioHooks& hooks)
      : engine_(engine), frameTime_(frameTime), err_(err), hooks_(hooks) {}

  bool playLevel() {
    levelStart_ = engine_.clock().time;
    return acceptRequest() && paintEverything() && finishLevel();
  }

 private:
  // Runs a few scenario commands; the driver is the bot's only way to press and steer.
  bool run(const std::string& commands) {
    // A stopped run plays no more frames, so no wait would ever end.
    if (engine_.application().quitRequested()) return false;
    const ScriptParse parsed = parseScript("autoplay", commands);
    std::ostringstream ignored;
    std::ostringstream errors;
    if (parsed.script && runScenario(engine_, *parsed.script, frameTime_, ignored, errors, hooks_) == 0) return true;
    lastError_ = parsed.script ? errors.str() : parsed.error;
    return false;
  }

  bool until(const std::function<bool()>& done, double seconds = kWaitLimit) {
    const double deadline = engine_.clock().time + seconds;
    while (!done()) {
      if (engine_.clock().time > deadline || overTime()) return false;
      if (!run("frames 1\n")) return false;
    }
    return true;
  }

  bool overTime() const { return engine_.clock().time - levelStart_ > kLevelTimeLimit; }

  bool acceptRequest() {
    const auto okShown = [] {
      auto* room = game::StartingRoomManager::Inst.get();
      return room && room->OkButtonAssignTask && room->OkButtonAssignTask->localScale().x > 0.99f;
    };
    if (!until(okShown)) return fail("the customer's OK button never showed");
    if (!run("click StartingRoomManager.OkButtonAssignTask\n")) return false;
    const auto playing = [] {
      auto* manager = game::GameManager::Inst.get();
      return manager && manager->floatingJoystick && manager->floatingJoystick->activeInHierarchy();
    };
    return until(playing) || fail("play never started");
  }

  static game::PlayerController& player() { return *game::PlayerController::Inst; }
  static game::LevelManager& level() { return *game::LevelManager::Inst; }

  // The first machine, in letter order, that is open and not done.
  static int openMachine() {
    const auto& machines = level().MachineList;
    for (std::size_t i = 0; i < machines.size(); ++i) {
      const auto* trigger = machines[i] ? machines[i]->trigger() : nullptr;
      if (machines[i] && !machines[i]->Isfull && trigger && trigger->enabled()) return static_cast<int>(i);
    }
    return -1;
  }

  // The unpainted tile of `letter` nearest the character, or -1.
  static int nearestTile(int letter) {
    const auto& tiles = game::DesignManager::Inst->colorTile[static_cast<std::size_t>(letter)].alphabetList;
    const engine::Vec3 at = player().transform().position();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t j = 0; j < tiles.size(); ++j) {
      if (!tiles[j] || !tiles[j]->get<engine::BoxCollider>()) continue;
      const engine::Vec3 d = tiles[j]->transform().position() - at;
      const float distance = d.x * d.x + d.z * d.z;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = static_cast<int>(j);
      }
    }
    return best;
  }

  bool load(int machine) {
    game::MachineController& m = *level().MachineList[static_cast<std::size_t>(machine)];
    if (!walkTo(fmt::format("LevelManager.MachineList[{}]", machine))) return false;
    const auto full = [&m] {
      return m.Isfull || m.totalDiamondOneTime <= 0 ||
             static_cast<int>(player().currentDiamondList.size()) >= m.Counter;
    };
    return until(full) || fail(fmt::format("machine {} never filled the stack", m.DiamondAlphabet));
  }

  // A walk may end early because the level was won on the way (the joystick goes away).
  bool walkTo(const std::string& path) {
    if (run(fmt::format("walkto {}\n", path))) return true;
    return player()._IsWin || fail(lastError_);
  }

  bool paintEverything() {
    while (!player()._IsWin) {
      if (overTime()) return fail("the level took too long");
      if (player().currentDiamondList.empty()) {
        const int machine = openMachine();
        if (machine < 0) {
          if (!run("frames 1\n")) return false;  // a machine unlocks once the dustbin is done
          continue;
        }
        if (!load(machine)) return false;
        continue;
      }
      const int letter = player().CurrentDiamondAlphabet[0] - 'A';
      const int tile = nearestTile(letter);
      if (tile < 0) {
        // The colour is done; the completion throws the rest into the dustbin.
        if (!until([] { return player().currentDiamondList.empty() || player()._IsWin; })) {
          return fail("the leftover beads never left the stack");
        }
        continue;
      }
      if (!walkTo(fmt::format("DesignManager.colorTile[{}].alphabetList[{}]", letter, tile))) return false;
      if (!run("frames 1\n")) return false;
    }
    return true;
  }

  bool finishLevel();

  bool fail(const std::string& why) {
    // Whatever a stopped run left undone is not a fault of the level; runAutoplay says it stopped.
    if (engine_.application().quitRequested()) return false;
    err_ << "autoplay: " << why << '\n';
    return false;
  }

  engine::Engine& engine_;
  float frameTime_;
  std::ostream& err_;
  const ScenarioHooks& hooks_;
  double levelStart_ = 0.0;
  std::string lastError_;
};

// After the win: iron by holding the finger down, pick a free keychain, pose, and press on.
bool Bot::finishLevel() {
  const auto active = [](const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
  };
  const auto& room = *game::StartingRoomManager::Inst;
  const auto& manager = *game::GameManager::Inst;
  if (!until([&] { return active(room.IronHint); })) return fail("the iron never came");
  // An advert asked for by the last bead may cover the screen; a player waits for it to close.
  const auto noAdvert = [this] { return engine_.scene().find("Advert") == nullptr; };
  if (!until(noAdvert)) return fail("an advert never closed");
  if (!run("hold\n")) return false;
  if (!until([&] { return active(manager.KeychainScrallviewpanel); })) return fail("the art was never pressed");
  if (!run("unhold\nclick GameManager.keychainButtonList[1]\nframes 15\nclick GameManager.SellButton\n")) {
    return false;
  }
  const auto nextShown = [&] {
    return active(manager.NextButton) && manager.NextButton->transform().localScale().x > 0.99f;
  };
  if (!until(nextShown)) return fail("the next-level button never showed");
  const std::uint64_t loads = engine_.scene().loadCount();
  if (!until(noAdvert)) return fail("an advert never closed");
  if (!run("click GameManager.NextButton\n")) return false;
  return until([&] { return engine_.scene().loadCount() > loads; }) || fail("the next level never loaded");
}

}  // namespace

int runAutoplay(engine::Engine& engine, float frameTime, int levels, std::ostream& out, std::ostream& err,
                const ScenarioHooks& hooks) {
  auto& prefs = engine.services().get<engine::PreferenceStore>();
  Bot bot(engine, frameTime, err, hooks);
  for (int played = 0; played < levels; ++played) {
    const int level = prefs.getInt(game::keys::CURRENTLEVEL);
    const double startTime = engine.clock().time;
    const std::uint64_t startFrame = engine.clock().frame;
    if (!bot.playLevel()) {
      if (engine.application().quitRequested()) err << "autoplay: the run was stopped\n";
      return 1;
    }
    out << fmt::format("level {}: {:.1f} s, {} frames, {} coins\n", level, engine.clock().time - startTime,
                       engine.clock().frame - startFrame, prefs.getInt(game::keys::TOTALMONEY))
        << std::flush;
  }
  return 0;
}

int runAutoplay(GameSession& game, int levels, std::ostream& out, std::ostream& err) {
  return runAutoplay(game.engine(), game.frameTime(), levels, out, err);
}

}  // namespace app
