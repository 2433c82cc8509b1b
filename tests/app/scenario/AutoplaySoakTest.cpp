// The bot plays a long run in one process; nothing may pile up from level to level, neither scene
// objects nor memory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/Autoplay.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"

namespace {

constexpr int kDefaultLevels = 100;

// BEADSHOP_SOAK_LEVELS shortens (or lengthens) the run, for slow builds such as the sanitizer one.
int soakLevels() {
  const char* text = std::getenv("BEADSHOP_SOAK_LEVELS");
  int levels = 0;
  if (text == nullptr || std::from_chars(text, text + std::char_traits<char>::length(text), levels).ec != std::errc{}) {
    return kDefaultLevels;
  }
  return levels;
}

long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long totalPages = 0;
  long residentPages = 0;
  statm >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

std::size_t objectsIn(const engine::Transform& node) {
  std::size_t count = 1;
  for (const engine::Transform* child : node.children()) count += objectsIn(*child);
  return count;
}

// An interstitial advert may or may not be on screen as a level starts, as the bot's timing falls;
// its card is the ad network's, not the level's, so it is left out of the count.
std::size_t levelObjects(const engine::Scene& scene) {
  std::size_t count = scene.objectCount();
  for (const engine::Transform* root : scene.roots()) {
    if (root->object().name() == "Advert") count -= objectsIn(*root);
  }
  return count;
}

struct LevelStart {
  int storedLevel;
  std::size_t objects;
  long resident;
};

TEST(AutoplaySoak, ALongRunKeepsTheSceneAndMemoryFromGrowing) {
  const int levels = soakLevels();
  ASSERT_GE(levels, 2) << "BEADSHOP_SOAK_LEVELS must allow a second level to compare with";
  test::ScriptedGame game;
  auto& prefs = game.engine().services().get<engine::PreferenceStore>();
  std::vector<LevelStart> starts;
  std::ostringstream out;
  std::ostringstream err;
  for (int played = 0; played < levels; ++played) {
    starts.push_back({prefs.getInt(game::keys::CURRENTLEVEL), levelObjects(game.engine().scene()), residentBytes()});
    ASSERT_EQ(app::runAutoplay(game.app(), 1, out, err), 0) << "level " << played + 1 << ": " << err.str();
  }

  // The first level warms every cache up; the second is the baseline. Designs differ in size, so
  // the scene is compared with the last start of the baseline's own design.
  const LevelStart& second = starts[1];
  const LevelStart& last = starts.back();
  std::size_t sameDesign = 1;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    if (starts[i].storedLevel == second.storedLevel) sameDesign = i;
  }
  std::cout << "[  SOAK    ] " << levels << " levels; at level 2: " << second.objects << " objects, "
            << second.resident / 1024 << " KiB resident; at level " << levels << ": " << last.objects << " objects, "
            << last.resident / 1024 << " KiB resident; level 2's design again at level " << sameDesign + 1 << ": "
            << starts[sameDesign].objects << " objects\n";
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer holds freed memory in quarantine (256 MB by default), so resident memory grows
  // with the run whatever the game does; the leak checker at exit stands in for this check.
  std::cout << "[  NOTE    ] address sanitizer build: resident memory is not compared\n";
#else
  EXPECT_LE(last.resident, second.resident * 11 / 10);
#endif
  // Every design, met again later in the run, builds exactly as many objects as the first time.
  for (std::size_t i = 1; i < starts.size(); ++i) {
    for (std::size_t j = 1; j < i; ++j) {
      if (starts[j].storedLevel != starts[i].storedLevel) continue;
      EXPECT_EQ(starts[i].objects, starts[j].objects)
          << "level " << starts[i].storedLevel << " at plays " << j + 1 << " and " << i + 1;
      break;
    }
  }
}

}  // namespace
