/*
 * Writes a snapshot of the running game as one JSON object, with scenarioDump() fixing the order
 * of the top-level keys. The helpers share its JsonWriter: some write the single value of a key
 * already written, while writeLevel() and writeScreen() add keys of their own to the open object.
 * A missing player, machine or level becomes null or empty arrays, so the top-level keys stay the
 * same in every dump. Log lines differ from the rest in that the caller's cursor limits them to
 * what is new.
 */
#include "app/scenario/ScenarioDump.h"

#include <cmath>
#include <variant>

#include "app/scenario/JsonWriter.h"
#include "app/scenario/ScreenElements.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/scripting/ScriptAccess.h"
#include "game/text/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/storage/PreferenceStore.h"

namespace app {
namespace {

void writePrefs(JsonWriter& json, const engine::PreferenceStore& prefs) {
  json.beginObject();
  for (const engine::PreferenceEntry& entry : prefs.entries()) {
    json.key(entry.key);
    // The type held by the entry picks the value() overload, so a float 2 would be written as 2.0
    // and an integer 2 as 2.
    std::visit([&](auto value) { json.value(value); }, entry.value);
  }
  json.endObject();
}

void writeVector(JsonWriter& json, engine::Vec3 v) { json.beginArray().value(v.x).value(v.y).value(v.z).endArray(); }

void writePlayer(JsonWriter& json) {
  const game::PlayerController* player = game::PlayerController::Inst.get();
  if (!player) {
    json.null();
    return;
  }
  // The capsule is what touches the tiles; the field is only its configured size.
  const engine::CapsuleCollider* capsule = player->capsule();
  json.beginObject();
  json.key("pos");
  writeVector(json, player->transform().position());
  // The cast names one overload; an unsigned size may match none of them exactly, and the call
  // would then be ambiguous.
  json.key("carried").value(static_cast<long long>(player->currentDiamondList.size()));
  json.key("letter").value(player->CurrentDiamondAlphabet);
  // Without a capsule the configured size stands in, so the key still holds a number.
  json.key("radius").value(capsule ? capsule->radius() : player->rediusOfPlayerCollider);
  json.endObject();
}

void writeMachine(JsonWriter& json, const game::MachineController* machine) {
  // An empty slot still takes its place in the array, so positions in "machines" match the indexes
  // of MachineList.
  if (!machine) {
    json.null();
    return;
  }
  const engine::Collider* trigger = machine->trigger();
  json.beginObject();
  json.key("letter").value(machine->DiamondAlphabet);
  json.key("load").value(machine->totalDiamondOneTime);
  json.key("counter").value(machine->Counter);
  json.key("fill");
  if (machine->FillImage) {
    json.value(machine->FillImage->fillAmount());
  } else {
    json.null();
  }
  json.key("full").value(machine->Isfull);
  // A machine with no Lock object counts as unlocked.
  json.key("locked").value(machine->Lock && machine->Lock->activeSelf());
  json.key("loading").value(machine->loading());
  json.key("collider").value(trigger && trigger->enabled());
  json.endObject();
}

void writeInts(JsonWriter& json, const std::vector<int>& numbers) {
  json.beginArray();
  for (const int n : numbers) json.value(n);
  json.endArray();
}

void writeLevel(JsonWriter& json) {
  const game::LevelManager* level = game::LevelManager::Inst.get();
  json.key("machines").beginArray();
  if (level) {
    for (const auto& machine : level->MachineList) writeMachine(json, machine.get());
  }
  json.endArray();
  json.key("placed");
  // With no level the key is still written, holding [].
  writeInts(json, level ? level->fillDiamondCounter : std::vector<int>{});
  json.key("need");
  writeInts(json, level ? level->ColorCount : std::vector<int>{});
}

// To a tenth of a pixel, which is finer than anything drawn.
double tenths(float pixels) { return std::round(static_cast<double>(pixels) * 10.0) / 10.0; }

void writeScreen(JsonWriter& json, engine::Engine& engine) {
  const engine::Vec2 screen = engine.screen().size();
  // The casts write whole pixels, 1280 rather than the 1280.0 a float would give.
  json.key("screen")
      .beginArray()
      .value(static_cast<long long>(screen.x))
      .value(static_cast<long long>(screen.y))
      .endArray();
  json.key("ui").beginArray();
  for (const ScreenElement& element : screenElements(engine)) {
    json.beginObject();
    json.key("path").value(element.path);
    json.key("kind").value(element.kind);
    json.key("rect").beginArray();
    // A 12.34 becomes 123.4, rounds to 123 and is written as 12.3. The division is done in double,
    // so the shortest text stays that short.
    for (int i = 0; i < 4; ++i) json.value(tenths(element.rect[i]));
    json.endArray();
    json.key("text").value(element.text);
    json.endObject();
  }
  json.endArray();
}

}  // namespace

std::string scenarioDump(engine::Engine& engine, std::uint64_t& logCursor) {
  JsonWriter json;
  json.beginObject();
  // To the microsecond: the clock sums float frame times, and the digits past that are noise.
  json.key("t").value(std::round(engine.clock().time * 1e6) / 1e6);
  // As with the carried count, the cast settles which integer overload is meant whatever type the
  // counter has on this platform.
  json.key("frame").value(static_cast<unsigned long long>(engine.clock().frame));
  json.key("language").value(engine.services().get<game::Strings>().language());
  json.key("prefs");
  writePrefs(json, engine.services().get<engine::PreferenceStore>());
  json.key("player");
  writePlayer(json);
  writeLevel(json);
  json.key("active").beginArray();
  for (const std::string& name : game::activeSingletonObjects()) json.value(name);
  json.endArray();
  json.key("log").beginArray();
  const engine::Log& log = engine.log();
  // Starts where the cursor was left by the previous dump, so a caller that keeps passing the same
  // variable gets only the lines added since.
  for (auto line = log.since(logCursor); line != log.linesEnd(); ++line) json.value(line->text);
  json.endArray();
  // Moved only after the loop has read from the old position; moving it earlier would drop the new
  // lines. Whatever is logged from here on, even while the screen is written, is left for the next
  // dump.
  logCursor = log.end();
  writeScreen(json, engine);
  json.endObject();
  return json.text();
}

}  // namespace app
