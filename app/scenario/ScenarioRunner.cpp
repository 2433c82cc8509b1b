/*
 * Carries out a parsed script on a loaded engine, command by command. runScenario hands each
 * line's command to the matching Runner::run overload, which acts on the input, the UI or the game
 * and, for commands that take time, runs frames before it returns. An empty answer lets the script
 * go on; any other text is written to the error stream and ends the run. One Runner serves the
 * whole script, so a held stick, the log position and a quit carry over from one command to the
 * next.
 */
#include "app/scenario/ScenarioRunner.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "app/scenario/ScenarioDump.h"
#include "app/session/PictureDrop.h"
#include "app/session/WalkSteering.h"
#include "game/flow/GameManager.h"
#include "game/flow/SettingsCard.h"
#include "game/level/PlayerController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/scripting/ScriptAccess.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiRegistry.h"

namespace app {
namespace {

// How long a walkto may take.
constexpr double kWalkTimeLimit = 60.0;
// Where `hold` tries to put the finger, as fractions of the screen, until one misses every button.
constexpr std::array kHoldFractions = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

// Searches depth first, a node before its children, and returns the first router that is active
// and enabled, or null when the subtree has none.
engine::PointerRouter* findRouter(engine::Transform& node) {
  engine::SceneObject& object = node.object();
  if (auto* router = object.get<engine::PointerRouter>(); router && router->isActiveAndEnabled()) return router;
  for (engine::Transform* child : node.children()) {
    if (engine::PointerRouter* found = findRouter(*child)) return found;
  }
  return nullptr;
}

// Holds references to the engine, the output stream and the hooks, so all three must outlive it.
// runScenario keeps it as a local, which also covers the default hooks argument, a temporary that
// lives until that call ends.
class Runner {
 public:
  Runner(engine::Engine& engine, float frameTime, std::ostream& out, const ScenarioHooks& hooks)
      : engine_(engine), frameTime_(frameTime), out_(out), hooks_(hooks) {}

  // Empty when the command ran; otherwise why it could not.
  std::string run(const command::Frames& c) {
    // The stop check comes before each frame, so a quit asked for in one frame prevents the next;
    // a count of 0 runs none.
    for (long long i = 0; i < c.count && !stopped(); ++i) frame();
    return {};
  }

  std::string run(const command::Wait& c) {
    // A thousandth of a frame of slack, so that float frame times add up to the wanted whole.
    const double until = engine_.clock().time + c.seconds - frameTime_ * 1e-3;
    while (engine_.clock().time < until && !stopped()) frame();
    // For example, wait 1 from time 0 with frames of 0.02 s aims at 0.99998: 50 frames that add up
    // to 0.9999999 are enough, where a bare comparison with 1 would run a 51st.
    return {};
  }

  // The direction is kept in stick_ as well as given to the joystick, because frame() applies it
  // again before each frame it runs. Without a joystick the command fails and an earlier direction
  // stays as it was.
  std::string run(const command::Stick& c) {
    engine::FloatingJoystick* joystick = findJoystick();
    if (!joystick) return "stick: no floating joystick in the scene";
    stick_ = c.direction;
    joystick->hold(c.direction);
    return {};
  }

  std::string run(const command::Release&) {
    releaseStick();
    return {};
  }

  // Puts the finger down and leaves it there; unhold is the command that lifts it.
  std::string run(const command::Hold&) {
    const std::optional<engine::Vec2> point = pointOnNoButton();
    if (!point) return "hold: every point tried on the screen is on a button";
    engine_.input().pointerDown(*point);
    return {};
  }

  std::string run(const command::Unhold&) {
    engine_.input().pointerUp();
    return {};
  }

  std::string run(const command::PressKey& c) {
    engine_.input().pressKey(c.key);
    return {};
  }

  // The press lands in the next frame and the release in the one after, as a finger's would.
  std::string run(const command::Tap& c) {
    const engine::Vec2 screen = engine_.screen().size();
    if (c.point.x >= screen.x || c.point.y >= screen.y) {
      return fmt::format("tap: ({}, {}) is off the {} x {} screen", c.point.x, c.point.y, screen.x, screen.y);
    }
    // Scripts count y from the top, the input from the bottom. On a screen 1920 high, tap 100 200
    // presses at (100, 1720). Negative values were already refused by the parser.
    const engine::Vec2 point{c.point.x, screen.y - c.point.y};
    engine_.input().pointerDown(point);
    engine_.input().pointerUp();
    return {};
  }

  // Calls press() on the button itself instead of sending a finger through the input, so where the
  // button lies on the screen plays no part here. The path is resolved now because the object may
  // have been created by an earlier command.
  std::string run(const command::Click& c) {
    const game::ScriptTarget target = game::resolveScriptPath(engine_.scene(), c.path);
    if (!target.object) return "click: " + target.error;
    auto* button = target.object->get<engine::Button>();
    if (!button) return "click: " + c.path + " has no button";
    button->press();
    return {};
  }

  // The parser has already put the operation and argument through checkScriptCall; whatever text
  // runScriptCall returns becomes this command's problem.
  std::string run(const command::Call& c) { return game::runScriptCall(c.operation, c.argument); }

  // Steers anew before every frame: player, goal and joystick are looked up again each time round,
  // so a goal that moves is followed and one that disappears ends the walk with a message. The
  // limit is measured on the engine's clock, not in real time.
  std::string run(const command::WalkTo& c) {
    const game::ScriptTarget target = game::resolveScriptPath(engine_.scene(), c.path);
    if (!target.object) return "walkto: " + target.error;
    const engine::Ref<engine::SceneObject> goal(target.object);
    const double deadline = engine_.clock().time + kWalkTimeLimit;
    const auto letGo = [this](std::string outcome) {
      releaseStick();
      return outcome;
    };
    // Drops the direction of an earlier stick command, which the walk replaces with its own. Every
    // way out goes through letGo, so the joystick is released afterwards.
    stick_.reset();
    while (!stopped()) {
      const game::PlayerController* player = game::PlayerController::Inst.get();
      if (!player) return letGo("walkto: no player in the scene");
      if (!goal) return letGo("walkto: " + c.path + " was destroyed on the way");
      engine::Vec3 toGoal = goal->transform().position() - player->transform().position();
      // Only the distance on the ground counts; a goal straight above the player is already
      // reached.
      toGoal.y = 0.0f;
      const float distance = glm::length(toGoal);
      // Tested before the joystick and the deadline, so a player who is already there succeeds
      // without a joystick or a single frame, and arriving just as time runs out still counts.
      if (distance <= kArrivalDistance) break;
      engine::FloatingJoystick* joystick = findJoystick();
      if (!joystick) return letGo("walkto: no floating joystick in the scene");
      if (engine_.clock().time >= deadline) {
        return letGo(fmt::format("walkto: {} not reached in {} s ({:.2f} away{})", c.path, kWalkTimeLimit, distance,
                                 joystick->isActiveAndEnabled() ? "" : "; the joystick is hidden"));
      }
      joystick->hold(stickToward(toGoal, heading()));
      engine_.runFrame(frameTime_);
    }
    return letGo({});
  }

  std::string run(const command::Pause&) {
    engine_.postApplicationPause(true);
    return {};
  }

  std::string run(const command::Resume&) {
    engine_.postApplicationPause(false);
    return {};
  }

  std::string run(const command::Ad& c) {
    // The cast yields null both when no ad network is registered and when it is of another kind,
    // so one message covers both.
    auto* network = dynamic_cast<engine::LocalAdNetwork*>(engine_.services().find<engine::AdNetwork>());
    if (!network) return "ad: the game is not on the local ad network";
    switch (c.fill) {
      case command::AdFill::Ready:
        network->setFill(engine::LocalAdFill::Ready);
        return {};
      case command::AdFill::None:
        network->setFill(engine::LocalAdFill::None);
        return {};
      case command::AdFill::Fail:
        network->setFill(engine::LocalAdFill::Fail, c.code);
        return {};
      case command::AdFill::Reward:
        return network->grantReward() ? "" : "ad reward: no rewarded video on screen, or its reward was granted";
    }
    return {};
  }
  std::string run(const command::Shot& c) {
    if (!hooks_.shot) return "shot: the headless mode draws nothing; run the script without --headless";
    return hooks_.shot(c.file);
  }

  std::string run(const command::Drop& c) {
    dropPicture(engine_, c.file);
    return {};
  }

  std::string run(const command::Lang& c) {
    if (!game::switchLanguage(engine_.scene(), c.code)) return "lang: the " + c.code + " texts could not be read";
    return {};
  }

  std::string run(const command::Dump&) {
    out_ << scenarioDump(engine_, logCursor_) << '\n';
    // Flushed so that whoever reads the stream gets each dump as soon as it is made.
    out_.flush();
    return {};
  }

  std::string run(const command::Quit&) {
    // Only sets a flag: runScenario sees it through stopped() before the next line and returns 0.
    quit_ = true;
    return {};
  }

  bool stopped() const { return quit_ || engine_.application().quitRequested(); }

 private:
  // A scripted finger stays on the stick until release, even while the game hides and shows it.
  void frame() {
    // The direction must be set before runFrame for this very frame to see it. The joystick is
    // looked up each time, and a frame without one still runs.
    if (stick_) {
      if (engine::FloatingJoystick* joystick = findJoystick()) joystick->hold(*stick_);
    }
    engine_.runFrame(frameTime_);
    // A headless run leaves the hook empty, and calling an empty std::function throws.
    if (hooks_.afterFrame) hooks_.afterFrame();
  }

  // Clears stick_ too, or the next frame() would push the joystick again. Having no joystick is
  // not an error.
  void releaseStick() {
    stick_.reset();
    if (engine::FloatingJoystick* joystick = findJoystick()) joystick->release();
  }

  // The game's own joystick, shown or not; otherwise whichever the UI hands presses to.
  engine::FloatingJoystick* findJoystick() const {
    if (const game::GameManager* game = game::GameManager::Inst.get(); game && game->floatingJoystick) {
      if (auto* joystick = game->floatingJoystick->getInChildren<engine::FloatingJoystick>(true)) return joystick;
    }
    return engine_.services().get<engine::UiRegistry>().joystick();
  }

  const engine::Transform* heading() const {
    const game::PlayerJoystickControll* control = game::PlayerJoystickControll::me.get();
    return control ? control->stableForward.get() : nullptr;
  }

  // Tries 25 points, all widths at one height before the next height. On a 1080 x 1920 screen the
  // first is the centre (540, 960), then (270, 960). Without an active router nothing can be hit,
  // so the centre is taken.
  std::optional<engine::Vec2> pointOnNoButton() const {
    const engine::Vec2 screen = engine_.screen().size();
    engine::PointerRouter* router = nullptr;
    for (engine::Transform* root : engine_.scene().roots()) {
      if ((router = findRouter(*root))) break;
    }
    for (const float fy : kHoldFractions) {
      for (const float fx : kHoldFractions) {
        const engine::Vec2 point = screen * engine::Vec2(fx, fy);
        if (!router || !router->targetAt(point)) return point;
      }
    }
    return std::nullopt;
  }

  engine::Engine& engine_;
  float frameTime_;
  std::ostream& out_;
  const ScenarioHooks& hooks_;
  std::optional<engine::Vec2> stick_;
  std::uint64_t logCursor_ = 0;
  bool quit_ = false;
};

}  // namespace

int runScenario(engine::Engine& engine, const Script& script, float frameTime, std::ostream& out, std::ostream& err,
                const ScenarioHooks& hooks) {
  Runner runner(engine, frameTime, out, hooks);
  for (const ScriptLine& line : script.lines) {
    if (runner.stopped()) break;
    // The visit picks the run overload by the command's type, so a new alternative in Command
    // needs its own overload here or this does not compile.
    const std::string problem = std::visit([&](const auto& command) { return runner.run(command); }, line.command);
    if (!problem.empty()) {
      // The script's own words come back in the message: control bytes in them are shown escaped.
      err << engine::printable(script.file + ':' + std::to_string(line.line) + ": " + problem) << '\n';
      // The first problem ends the run; later lines are not tried.
      return 2;
    }
  }
  return 0;
}

}  // namespace app
