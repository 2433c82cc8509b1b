#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/storage/PreferenceKeys.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"

namespace {

// Four and a half minutes of level 2 at a person's pace: fetching beads from the machines, each
// start of which asks for an interstitial, and throwing them away to fetch more.
TEST(AdvertPace, AnInterstitialAtMostEveryThreeMinutesOfPlay) {
  test::ScriptedGame game;
  game.engine().services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, 2);
  game.engine().scene().requestReload();
  ASSERT_EQ(game.run("frames 1\nwait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"), 0) << game.errors();
  std::vector<double> shownAt;
  std::size_t seen = 0;
  const auto noteAdverts = [&] {
    const auto& lines = game.engine().log().lines();
    const auto shown =
        static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) {
          return line.text == "Interstitial revenue paid";
        }));
    for (; seen < shown; ++seen) shownAt.push_back(game.engine().clock().time);
  };
  for (int trip = 0; game.engine().clock().time < 270.0; ++trip) {
    ASSERT_EQ(game.run("walkto LevelManager.MachineList[" + std::to_string(trip % 3) +
                       "]\nwait 2.5\nwalkto LevelManager.dustBin\nwait 1.5\nwalkto LevelManager.Shape\nwait 1\n"),
              0)
        << game.errors();
    noteAdverts();
  }
  ASSERT_FALSE(shownAt.empty()) << "the interstitial still comes";
  EXPECT_GE(shownAt.front(), 180.0);
  for (std::size_t i = 1; i < shownAt.size(); ++i) EXPECT_GE(shownAt[i] - shownAt[i - 1], 180.0);
  EXPECT_EQ(shownAt.size(), 1u);
}

}  // namespace
